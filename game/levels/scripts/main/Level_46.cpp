// Counted-drag level Level_46: the first item hands the target over to the second.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_46 final : public CountedDragLevel<Level_46> {
public:
    static constexpr CountedRow kRow{
        .slots = 2,
        .counter = 2,
        .steps = {kit::Steps{kit::Guard, kit::A(0), kit::Hide, kit::ColliderOn(1), kit::Sw(1),
                             kit::HideTrigger(0), kit::ShowTrigger(1), kit::Inc, kit::Check,
                             kit::HintOn, kit::Kill},
                  kit::Steps{kit::Guard, kit::A(1), kit::A(2), kit::Hide, kit::Sw(2),
                             kit::HideTrigger(1), kit::Inc, kit::Check, kit::Kill}},
        .final = {kit::Done(kit::D(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_46, (Level_46::Needs()));

} // namespace game
