/*
 * Holds the steps that concrete mechanics share: start-up, placement on a bottom slot, questions
 * about the level in play, and sprite fades. `InitializeForMechanic` has to run before `SetSlot`,
 * since it fetches the panel that the slots are read from. The fades depend on the contact state
 * kept by `MechanicExtras` and do nothing when there is no current target.
 */
#include "game/levels/mechanics/MechanicBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/log/EngineLog.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/LevelBase.h"
#include "game/levels/LevelManager.h"
#include "game/levels/creators/LevelCreatorBase.h"
#include "game/levels/mechanics/BottomSlots.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/mechanics/MechanicPanel.h"

#include <string>

namespace game {

QUIMBLY_REGISTER_COMPONENT(MechanicBase);

namespace {

constexpr float kSlotChildScale = 0.8f;

} // namespace

void MechanicBase::InitializeForMechanic(const engine::Ref<game::GameManager>& gameManager) {
    CustomBehaviour::Initialize(gameManager);
    // Without a UI manager the panel becomes null, and a later `SetSlot` with a valid index then
    // takes its error path.
    MechanicPanel = UiManager ? UiManager->MechanicPanel : engine::Ref<game::MechanicPanel>();
    if (MechanicExtras) MechanicExtras->Initialize(gameManager);
    // The type comes from a virtual call, so the concrete class decides which number is published.
    if (EventManager) EventManager->PublishMechanicType(static_cast<int>(GetMechanicType()));
}

void MechanicBase::SetSlot(int slotIndex, bool isSlotVisible) {
    if (slotIndex < 0) return;
    auto slots = MechanicPanel ? MechanicPanel->BottomSlots : engine::Ref<game::BottomSlots>();
    if (!slots || !slots->HasActivatedSlot(slotIndex)) {
        // A level that places an item on a slot it did not activate keeps the item where the
        // asset put it rather than stopping its set-up half way.
        engine::EngineLog::Error(GetSceneObject()->Name() + ": no activated slot " +
                                 std::to_string(slotIndex));
        return;
    }
    slots->SetSlotVisible(slotIndex, isSlotVisible);
    auto transform = GetTransform();
    transform->SetPosition(slots->GetSlotPosition(slotIndex));
    if (transform->ChildCount() > 0) {
        // The scale is assigned, not multiplied, so placing the item again leaves the child at 0.8
        // and does not shrink it to 0.64.
        transform->GetChild(0)->SetLocalScale({kSlotChildScale, kSlotChildScale, kSlotChildScale});
    }
    // Read back after the move, so that the stored position is the slot and not the place the
    // asset gave.
    InitialPos = transform->Position();
}

engine::Ref<LevelBase> MechanicBase::CurrentLevel() const {
    // The shared instance stands in while this component has no manager of its own, so the query
    // does not depend on initialisation.
    const auto& root = GameManager ? GameManager : GameManager::Instance;
    if (!root || !root->LevelManager || !root->LevelManager->CurrentCreator) return {};
    return root->LevelManager->CurrentCreator->CurrentLevel();
}

bool MechanicBase::IsLevelComplete() const {
    auto level = CurrentLevel();
    return level && level->IsLevelComplete();
}

void MechanicBase::FadeExternalSprite(const engine::Ref<engine::SpriteRenderer>& cover) {
    if (!MechanicExtras || !MechanicExtras->PassiveTrigger) return;
    // An empty `cover` must stop here: `FadeSprite` takes an empty renderer as a request to fade
    // the item's own sprite.
    if (!cover) {
        engine::EngineLog::Error(GetSceneObject()->Name() +
                                 ": FadeExternalSprite without a sprite");
        return;
    }
    MechanicExtras->FadeSprite(cover);
}

void MechanicBase::FadeInternalSprite() {
    if (!MechanicExtras || !MechanicExtras->PassiveTrigger) return;
    MechanicExtras->FadeSprite();
}

void MechanicBase::Revive(bool /*isRevive*/) {}

} // namespace game
