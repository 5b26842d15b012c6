/*
 * Ties a panel's working life to its object's activation: enabling subscribes before it sets up,
 * disabling tears down before it unsubscribes, and the hub is looked up afresh on each call.
 */
#include "game/features/leftorright/LeftOrRightPanelBase.h"

#include "engine/object/SceneObject.h"
#include "game/core/GameManager.h"

namespace game {

void LeftOrRightPanelBase::Activate(bool isActive) {
    GetSceneObject()->SetActive(isActive);
}

engine::Ref<EventManager> LeftOrRightPanelBase::Hub() {
    const auto& root = GameManager::Instance;
    return root ? root->EventManager : engine::Ref<game::EventManager>();
}

void LeftOrRightPanelBase::OnEnable() {
    ToggleEvents(true);
    Init();
}

void LeftOrRightPanelBase::OnDisable() {
    Kill();
    ToggleEvents(false);
}

} // namespace game
