// Counted-drag level Level_242: two items in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_242 final : public CountedDragLevel<Level_242> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2, .setup = {kit::A(0)},
      .each = {kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
      .final = {kit::Sw(2), kit::A(1), kit::Done(kit::Sec(1))}};
};

QUIMBLY_REGISTER_LEVEL(Level_242, (Level_242::Needs()));

} // namespace game
