// Counted-drag level Level_358: three items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Takes three drops in a fixed order, then plays every cue and completes after 1 s.
class Level_358 final : public CountedDragLevel<Level_358> {
public:
    // Setup turns colliders 1 and 2 off, and each of the first two steps turns on the next one;
    // the third brings the count to 3.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3, .setup = {kit::ColliderOff(1), kit::ColliderOff(2)},
      .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(2), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(2), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(3), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::AllCues, kit::Done(kit::Sec(1))}};
};

QUIMBLY_REGISTER_LEVEL(Level_358, (Level_358::Needs()));

} // namespace game
