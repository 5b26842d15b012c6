// Counted-drag level Level_436: two items in turn, each step chaining into its next animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_436 final : public CountedDragLevel<Level_436> {
public:
    static constexpr CountedRow kRow{
        .slots = 2,
        .counter = 2,
        .setup = {kit::ColliderOff(1), kit::A(0)},
        .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::A(1), kit::Next, kit::Inc, kit::Check,
                             kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Sw(3), kit::A(2), kit::A(3), kit::Next, kit::Inc,
                             kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
        .final = {kit::Done(kit::Sec(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_436, (Level_436::Needs()));

} // namespace game
