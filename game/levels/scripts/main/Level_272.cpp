// Counted-drag level Level_272: the first item hands the target over to the second.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_272 final : public CountedDragLevel<Level_272> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::ShowTrigger(1), kit::HideTrigger(0), kit::Hide, kit::Later(kit::Sec(1), 1), kit::ColliderOn(1), kit::Sw(1), kit::A(0), kit::A(1), kit::Inc, kit::HintOn, kit::Kill},
                kit::Steps{kit::Guard, kit::Hide, kit::Sw(2), kit::A(2), kit::A(3), kit::Inc, kit::Check, kit::Kill}},
      .final = {kit::Done(kit::D(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_272, (Level_272::Needs()));

} // namespace game
