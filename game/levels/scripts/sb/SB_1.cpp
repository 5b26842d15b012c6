// Sandbox drag level SB_1: three items dragged in turn onto targets handed on from step to
// step: each step hides its item, gives the next item its collider and the next target its
// object, and switches to the step's animation; the third completes with the length of
// animation 3.
#include "engine/physics/BoxCollider.h"
#include "game/levels/LevelHint.h"
#include "game/levels/scripts/common/ThreeItemsLevel.h"

#include <cstddef>

namespace game {

class SB_1 final : public ThreeItemsLevel {
protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForCounter(gameManager, Bind(&SB_1::DoOnCompleteForDrag_0), 0);
        Drag_1->InitializeForCounter(gameManager, Bind(&SB_1::DoOnCompleteForDrag_1), 1);
        Drag_2->InitializeForCounter(gameManager, Bind(&SB_1::DoOnCompleteForDrag_2), 2);
        SetCounterForComplete(Bind(&SB_1::Complete), kItems);
        RegisterItems();
    }

private:
    void DoOnCompleteForDrag_0() { HandOn(0); }
    void DoOnCompleteForDrag_1() { HandOn(1); }
    void DoOnCompleteForDrag_2() {
        if (!Guard(*Drag_2)) return;
        Sw(3);
        Hide(Drag_2);
        IncreaseCounter();
        CheckCounterForComplete();
        LevelHint->KillAll();
        Cue(0);
    }
    /// Step `step` done: its item hidden, the next item and the next target handed on.
    void HandOn(std::size_t step) {
        const auto items = Items();
        const auto& item = items[step];
        if (!Guard(*item)) return;
        Hide(item);
        if (const auto& next = items[step + 1];
            next->MechanicExtras && next->MechanicExtras->itemCollider) {
            next->MechanicExtras->itemCollider->SetEnabled(true);
        }
        Sw(static_cast<int>(step) + 1);
        Hide(PassiveTriggers[step]);
        Show(PassiveTriggers[step + 1]);
        IncreaseCounter();
        CheckCounterForComplete();
        HandOver(kit::HintButton::Always);
        LevelHint->Kill(item);
        Cue(0);
    }
    void Complete() { CompleteByTime(Seconds(kit::D(3))); }
};

QUIMBLY_REGISTER_LEVEL(SB_1, {.mechanicCount = SB_1::kItems,
                              .animationIndices = {0, 1, 2, 3},
                              .cueIndices = {0}});

} // namespace game
