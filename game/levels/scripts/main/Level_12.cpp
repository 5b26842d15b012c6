// Decoy-only level Level_12: the right item has the level's own press and release handlers
// (animation 2 while held, 1 when let go) beside a decoy that shows `Cover`; from the end of
// the intro animation 1 loops.
#include "game/core/WeakAction.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_12 final : public DragLevel<Level_12> {
public:
    static constexpr DragRow kRow{.mode = ItemMode::Own,
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .sign = kit::Sign::Cover,
                                  .steps = {kit::Guard, kit::Sw(3), kit::Hide, kit::OffDecoy,
                                            kit::AllCues, kit::Done(kit::D(3))}};

protected:
    void WireItem(const engine::Ref<game::GameManager>& gameManager) override {
        Item->InitializeFirst(gameManager, kRow.slot);
        Item->SetOnPointerDown(WeakAction(*this, [](Level_12& self) {
            self.Item->OnPointerDownDefault();
            self.Sw(2);
        }));
        Item->SetOnPointerUp(WeakAction(*this, [](Level_12& self) {
            self.Item->OnPointerUpForFake();
            self.Sw(1);
            self.Complete();
        }));
        if (!Item->MechanicExtras) return;
        Item->MechanicExtras->SetOnTriggerEnter(WeakAction(*this, [](Level_12& self) {
            self.RestartDelay(self.Bind(&Level_12::Complete), kTouchSeconds);
        }));
    }

    void Setup() override {
        SkeletonTools::Play(Skeleton_0);
        After(kit::D(0), &Level_12::LoopAnimation1);
    }

private:
    /// Seconds the item touches its target before the step runs without a release.
    static constexpr float kTouchSeconds = 1.f;

    void LoopAnimation1() { Sw(1, kit::Loop::Yes); }
};

QUIMBLY_REGISTER_LEVEL(Level_12, (Level_12::Needs({.animationIndices = {2}})));

} // namespace game
