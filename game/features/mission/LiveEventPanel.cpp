/*
 * Switches a live-event panel through two flags, the scene object's and SubMain's; showing sets
 * both, while hiding clears only SubMain's.
 */
#include "game/features/mission/LiveEventPanel.h"

#include "engine/object/SceneObject.h"
#include "game/core/tools/GenericTools.h"

namespace game {

void LiveEventPanel::SetObjectActive(bool isActive) {
    if (isActive) GetSceneObject()->SetActive(true);
    GenericTools::SetActive(SubMain, isActive);
}

bool LiveEventPanel::IsObjectActive() const {
    return GetSceneObject()->ActiveSelf() && IsShown();
}

} // namespace game
