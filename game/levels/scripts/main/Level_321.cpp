// Counted-drag level Level_321: the first item opens the second.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Runs two drags on one counter, where the first drop turns on the second item's collider.
class Level_321 final : public CountedDragLevel<Level_321> {
public:
    // `kit::Inc` precedes `kit::Check` in both steps, so the current drop is already counted.
    static constexpr CountedRow kRow{.slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(1), kit::Sw(1), kit::Next, kit::Inc, kit::Check, kit::HintOn, kit::Kill},
                kit::Steps{kit::Guard, kit::AllCues, kit::Hide, kit::Inc, kit::Check, kit::Sw(3), kit::Kill}},
      .final = {kit::Done(kit::D(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_321, (Level_321::Needs()));

} // namespace game
