// Counted-drag level Level_150: the first item opens the second item and its target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_150 final : public CountedDragLevel<Level_150> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(1), kit::Sw(1), kit::HideTrigger(0), kit::ShowTrigger(1), kit::Inc, kit::Check, kit::HintOn, kit::Kill},
                kit::Steps{kit::Guard, kit::Hide, kit::Sw(3), kit::HideTrigger(1), kit::Inc, kit::Check, kit::Kill, kit::A(0)}},
      .final = {kit::Done(kit::D(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_150, (Level_150::Needs()));

} // namespace game
