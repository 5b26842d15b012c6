// Counted-drag level Level_261: two items in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts two drops to 2, then runs the final list, which completes with one second.
class Level_261 final : public CountedDragLevel<Level_261> {
public:
    // The lists are not interchangeable: item 0 alone plays the cues and ends with `HintBtn`.
    static constexpr CountedRow kRow{.slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::AllCues, kit::Sw(1), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(2), kit::Inc, kit::Check, kit::Hide, kit::Kill}},
      .final = {kit::Sw(3), kit::Done(kit::Sec(1))}};
};

QUIMBLY_REGISTER_LEVEL(Level_261, (Level_261::Needs()));

} // namespace game
