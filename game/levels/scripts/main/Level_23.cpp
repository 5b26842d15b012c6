// Counted-drag level Level_23: three items, each step its own animation, no counter target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_23 final : public CountedDragLevel<Level_23> {
public:
    static constexpr CountedRow kRow{.items = 3, .itemSlots = kit::kNoSlots,
      .each = {kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::Routine, kit::A(0)},
      .routine = {kit::IfCount(1, 1), kit::Sw(1), kit::IfCount(2, 1), kit::Sw(2),
                  kit::IfCount(3, 4), kit::Sw(3), kit::Done(kit::D(3)), kit::A(1), kit::A(2)}};
};

QUIMBLY_REGISTER_LEVEL(Level_23, (Level_23::Needs()));

} // namespace game
