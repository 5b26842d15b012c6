// Drag-and-decoy level Level_346: 4.06 s after the success `Skeleton_0` freezes.
#include "engine/skeleton/Skeleton.h"
#include "game/core/WeakAction.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Runs a drag against one decoy, with a `kit::Own` step that schedules a later freeze of the
// skeleton.
class Level_346 final : public DragLevel<Level_346> {
public:
    static constexpr DragRow kRow{
        .item = "Drag0",
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag1", 0}},
        .steps = {kit::Guard, kit::Own, kit::Hide, kit::OffDecoy, kit::AllCues}};

protected:
    void OwnStep() override {
        Delay(WeakAction(*this,
                         [](Level_346& self) {
                             // A time scale of 0 holds the animation at its current pose; an unset
                             // skeleton is skipped.
                             if (self.Skeleton_0) self.Skeleton_0->SetTimeScale(0.f);
                         }),
              kFreezeSeconds);
    }

private:
    // Counted from the `kit::Own` step, which runs before the item is hidden.
    static constexpr float kFreezeSeconds = 4.06f;
};

QUIMBLY_REGISTER_LEVEL(Level_346, (Level_346::Needs()));

} // namespace game
