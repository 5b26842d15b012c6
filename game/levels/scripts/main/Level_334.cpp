// Counted-drag level Level_334: three items in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Takes three drops in a fixed order, then plays every cue and completes after 3 s.
class Level_334 final : public CountedDragLevel<Level_334> {
public:
    // Setup turns colliders 1 and 2 off; step 0 turns 1 back on and step 1 turns on 2, so neither
    // item can be dragged early.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3, .setup = {kit::ColliderOff(1), kit::ColliderOff(2)},
      .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(2), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(2), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(3), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::AllCues, kit::Done(kit::Sec(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_334, (Level_334::Needs()));

} // namespace game
