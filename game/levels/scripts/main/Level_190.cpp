// Counted-drag level Level_190: the second item wakes when the first lands.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Chains two drags: the first success turns collider 0 off and collider 1 on, then runs the
// routine, which branches on the count.
class Level_190 final : public CountedDragLevel<Level_190> {
public:
    // Animation 2 follows 1 only if 1 is still current after D(1), so a quick second drop that has
    // already switched to 3 is not overridden.
    static constexpr CountedRow kRow{.slots = 2,
      .setup = {kit::ColliderOn(0), kit::A(0), kit::A(1), kit::ReviveOff(1)},
      .steps = {kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::ColliderOff(0), kit::ColliderOn(1), kit::Routine, kit::ReviveOn(1)},
                kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::Routine}},
      .routine = {kit::IfCount(1, 3), kit::A(2), kit::Sw(1), kit::SwIfStill(1, 2, kit::Loop::Yes, kit::D(1)),
                  kit::IfCount(2, 4), kit::A(2), kit::A(3), kit::Sw(3), kit::Done(kit::D(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_190, (Level_190::Needs()));

} // namespace game
