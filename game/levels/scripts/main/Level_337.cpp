// Counted-drag level Level_337: each item's animation depends on whether it lands first or second.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts two drags in either order and picks the animations and the completion delay from that
// order.
class Level_337 final : public CountedDragLevel<Level_337> {
public:
    // The `kit::IfCount` tests must precede `kit::Inc`. If item 1 lands first it runs
    // `kit::Sw(3)`, then item 0 runs `kit::Sw(2)`; the final list delays `kit::Sw(5)` by
    // `kit::D(2)` and adds that to the completion delay.
    static constexpr CountedRow kRow{
        .slots = 2,
        .counter = 2,
        .steps = {kit::Steps{kit::Guard, kit::IfCount(0, 1), kit::Sw(1), kit::IfCount(1, 1),
                             kit::Sw(2), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::IfCount(0, 1), kit::Sw(3), kit::IfCount(1, 1),
                             kit::Sw(4), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
        .final = {kit::AllCues, kit::IfItem(0, 3), kit::Later(kit::D(2), 1), kit::Sw(5),
                  kit::Done(kit::D(5) + kit::D(2)), kit::IfItem(1, 3), kit::Later(kit::D(4), 1),
                  kit::Sw(5), kit::Done(kit::D(5) + kit::D(4))}};
};

QUIMBLY_REGISTER_LEVEL(Level_337, (Level_337::Needs()));

} // namespace game
