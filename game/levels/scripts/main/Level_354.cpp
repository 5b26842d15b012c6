// Counted-drag level Level_354: item 0 counts before its own switch.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts two drags, then completes 1 s after the final list runs.
class Level_354 final : public CountedDragLevel<Level_354> {
public:
    // No collider is switched here, so the row imposes no drop order. Item 1's drop shows object
    // 0, `boots`, while item 0's drop shows none.
    static constexpr CountedRow kRow{.slots = 2, .counter = 2, .setup = {kit::A(0)},
      .steps = {kit::Steps{kit::Guard, kit::A(1), kit::Inc, kit::Check, kit::Sw(1), kit::Next, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::ShowObject(0), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::Sw(3), kit::A(2), kit::Done(kit::Sec(1))},
      .objects = {"boots"}};
};

QUIMBLY_REGISTER_LEVEL(Level_354, (Level_354::Needs()));

} // namespace game
