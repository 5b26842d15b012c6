/*
 * Filters physics contacts down to movable items and forwards them to two stored actions.
 * InitializeForTrigger supplies the actions, and until it runs contacts have no effect.
 */
#include "game/levels/mechanics/PassiveTrigger.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/mechanics/MechanicTags.h"

namespace game {

QUIMBLY_REGISTER_COMPONENT(PassiveTrigger);

namespace {

// A null collider counts as not an item, so both callbacks ignore it.
bool IsItem(const engine::Ref<engine::Collider>& other) {
    return other && other->GetSceneObject()->CompareTag(kActiveMechanicTag);
}

} // namespace

void PassiveTrigger::InitializeForTrigger(const engine::Ref<game::GameManager>& gameManager,
                                          Action onTriggerEnter, Action onTriggerExit) {
    CustomBehaviour::Initialize(gameManager);
    // Both actions are overwritten, so initialising again replaces the earlier pair, and passing
    // an empty action switches that side off.
    TargetEnterAction = std::move(onTriggerEnter);
    TargetExitAction = std::move(onTriggerExit);
}

void PassiveTrigger::OnTriggerEnter(const engine::Ref<engine::Collider>& other) {
    if (IsItem(other) && TargetEnterAction) TargetEnterAction();
}

void PassiveTrigger::OnTriggerExit(const engine::Ref<engine::Collider>& other) {
    if (IsItem(other) && TargetExitAction) TargetExitAction();
}

void PassiveTrigger::OnDestroy() {
    // With both actions empty, a contact reported after this point does nothing.
    TargetEnterAction = nullptr;
    TargetExitAction = nullptr;
    CustomBehaviour::OnDestroy();
}

} // namespace game
