// Counted-drag level Level_275: three items in any order; each drop locks the other two for a
// second and restarts the step animation, whose pending follow-up a later drop kills.
#include "engine/tween/Tween.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_275 final : public CountedDragLevel<Level_275> {
public:
    enum Part { CheckAndPlayAnimation };

    /// Seconds the other items stay locked after a drop.
    static constexpr float kLockSeconds = 1.f;

    static constexpr CountedRow kRow{.items = 3, .slots = 3, .itemSlots = kit::kNoSlots,
      .counter = 3,
      .setup = {kit::A(0)},
      .steps = {kit::Steps{kit::Guard, kit::OwnPart(CheckAndPlayAnimation), kit::ColliderOff(1), kit::ColliderOff(2), kit::Later(kit::Sec(kLockSeconds), 2), kit::ColliderOn(1), kit::ColliderOn(2), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::OwnPart(CheckAndPlayAnimation), kit::ColliderOff(0), kit::ColliderOff(2), kit::Later(kit::Sec(kLockSeconds), 2), kit::ColliderOn(0), kit::ColliderOn(2), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::OwnPart(CheckAndPlayAnimation), kit::ColliderOff(0), kit::ColliderOff(1), kit::Later(kit::Sec(kLockSeconds), 2), kit::ColliderOn(0), kit::ColliderOn(1), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::A(1), kit::A(2), kit::A(3), kit::A(4), kit::Done(kit::D(5))},
      .partAnimations = {3, 4, 5, -1}};

    /// The pending switch to animation 4.
    engine::Tween delayedAnim;

protected:
    /// By the count before this drop: the first two restart animation 3 and its follow-up to
    /// 4, the third plays 5.
    void OwnPart(int, const engine::Ref<game::Drag>&, int) override {
        delayedAnim.Kill();
        if (CounterCurrentLevel < 2) {
            Sw(3);
            delayedAnim = engine::Tween::DelayedCall(
                Seconds(kit::D(3)), WeakAction(*this, [](Level_275& self) { self.Sw(4); }));
        } else if (CounterCurrentLevel == 2) {
            Sw(5);
        }
    }
};

QUIMBLY_REGISTER_LEVEL(Level_275, (Level_275::Needs()));

} // namespace game
