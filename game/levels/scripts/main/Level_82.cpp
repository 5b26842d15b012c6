// Counted-drag level Level_82: the first item hands the target over to the second.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_82 final : public CountedDragLevel<Level_82> {
public:
    static constexpr CountedRow kRow{
        .slots = 2,
        .counter = 2,
        .steps = {kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(1), kit::Sw(1),
                             kit::HideTrigger(0), kit::ShowTrigger(1), kit::Inc, kit::Check,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Hide, kit::Sw(2), kit::HideTrigger(1), kit::Inc,
                             kit::Check, kit::Kill}},
        .final = {kit::Done(kit::Sec(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_82, (Level_82::Needs()));

} // namespace game
