#include "game/features/mission/LiveEventPanel.h"

#include "engine/object/SceneObject.h"
#include "game/core/tools/GenericTools.h"

namespace game {

void LiveEventPanel::SetObjectActive(bool isActive) {
    GetSceneObject()->SetActive(isActive);
    GenericTools::SetActive(SubMain, isActive);
}

bool LiveEventPanel::IsObjectActive() const {
    return GetSceneObject()->ActiveSelf() && IsShown();
}

} // namespace game
