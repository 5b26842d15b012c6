// Counted-drag level Level_341: three items in turn, each step chaining into its next animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Takes three drops in a fixed order by keeping colliders 1 and 2 off until the drop before each
// has landed.
class Level_341 final : public CountedDragLevel<Level_341> {
public:
    // The steps switch to 1, 3 and 5, which leaves 2, 4 and 6 for the chained animations;
    // completion therefore uses `kit::D(6)`.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3, .setup = {kit::ColliderOff(1), kit::ColliderOff(2), kit::A(0)},
      .steps = {kit::Steps{kit::Guard, kit::A(1), kit::Sw(1), kit::Next, kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(3), kit::Next, kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(2), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(5), kit::Next, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::A(2), kit::Next, kit::Done(kit::D(6))}};
};

QUIMBLY_REGISTER_LEVEL(Level_341, (Level_341::Needs()));

} // namespace game
