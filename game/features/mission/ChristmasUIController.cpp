/*
 * Reads the scene switch once at start, so later changes to it have no effect here; a missing game
 * or UI root counts as switched off.
 */
#include "game/features/mission/ChristmasUIController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(ChristmasUIController);

void ChristmasUIController::OnStart() {
    const auto& root = GameManager::Instance;
    const bool isActive = root && root->UiManager && root->UiManager->IsChristmasUIActive();
    if (visual) visual->SetActive(isActive);
}

} // namespace game
