// Counted-drag level Level_406: three items in any order, each with a cue; the success lasts the
// finishing step's animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_406 final : public CountedDragLevel<Level_406> {
public:
    static constexpr CountedRow kRow{
        .items = 3,
        .slots = 3,
        .counter = 3,
        .steps = {kit::Steps{kit::Guard, kit::A(0), kit::Sw(1), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::A(0), kit::Sw(2), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::A(0), kit::Sw(3), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn}},
        .final = {kit::AllCues, kit::IfItem(0, 1), kit::Done(kit::D(1)), kit::IfItem(1, 1),
                  kit::Done(kit::D(2)), kit::IfItem(2, 1), kit::Done(kit::D(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_406, (Level_406::Needs()));

} // namespace game
