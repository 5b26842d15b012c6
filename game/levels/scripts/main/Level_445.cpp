// Counted-drag level Level_445: the first two items in any order open the third; the second of them
// plays its own animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_445 final : public CountedDragLevel<Level_445> {
public:
    static constexpr CountedRow kRow{
        .items = 3,
        .slots = 3,
        .counter = 3,
        .setup = {kit::ColliderOff(2)},
        .steps = {kit::Steps{kit::Guard, kit::IfCount(0, 1), kit::Sw(1), kit::IfCount(1, 2),
                             kit::Sw(3), kit::ColliderOn(2), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::IfCount(0, 1), kit::Sw(2), kit::IfCount(1, 2),
                             kit::Sw(3), kit::ColliderOn(2), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Sw(4), kit::Inc, kit::Check, kit::Hide, kit::Kill,
                             kit::HintBtn}},
        .final = {kit::AllCues, kit::Done(kit::Sec(1))}};
};

QUIMBLY_REGISTER_LEVEL(Level_445, (Level_445::Needs()));

} // namespace game
