// Counted-drag level Level_330: two items in turn; the success waits for the first step's animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_330 final : public CountedDragLevel<Level_330> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2, .setup = {kit::ColliderOff(1)},
      .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::SwD(2, kit::D(1)), kit::AllCues, kit::Done(kit::D(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_330, (Level_330::Needs()));

} // namespace game
