/*
 * Pairs each drag with the target at the same index and counts correct drops. A drop on another
 * target returns early and changes nothing; a correct one closes the target, delivers the item and
 * moves the hint on.
 */
#include "game/levels/scripts/common/OwnTargetLevel.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

void OwnTargetLevel::InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) {
    for (std::size_t i = 0; i < drags.size(); ++i) {
        drags[i]->InitializeForSpecialPassiveTrigger(
            gameManager, BindIndex(&OwnTargetLevel::DoOnCompleteForDrag, i), -1);
        WireItem(i);
        Mechanics.push_back(drags[i]);
    }
}

void OwnTargetLevel::DoOnCompleteForDrag(std::size_t index) {
    const auto& item = drags[index];
    if (index >= targetPassiveTriggers.size() || !targetPassiveTriggers[index] ||
        !Touches(*item, targetPassiveTriggers[index]->GetSceneObject()->Name())) {
        return;
    }
    // Done before `Deliver`, while the item still touches the target just matched.
    Touched(*item)->SetEnabled(false);
    IncreaseCounter();
    Deliver(index);
    LevelHint->Kill(item);
    CheckCounterAndComplete();
    HandOver(kit::HintButton::IfLive);
}

void OwnTargetLevel::Park(std::size_t index) {
    drags[index]->Disable();
    // Relies on the caller having checked that this index has a target.
    PlaceOn(*drags[index], *targetPassiveTriggers[index]);
}

void OwnTargetLevel::CheckCounterAndComplete() {
    // With three drags, the third delivery brings the counter to 3 and completes the level.
    if (CounterCurrentLevel == static_cast<int>(drags.size())) CompleteByTime(1.f);
}

} // namespace game
