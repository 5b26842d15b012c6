// Counted-drag level Level_393: three items in turn, the last chaining into the success.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Forces the order of the drags through colliders: setup turns off those of items 1 and 2, and
// each drop turns on the next one. The drops play animations 1, 3 and 5.
class Level_393 final : public CountedDragLevel<Level_393> {
public:
    // Without a ColliderOn step the next item stays off and the count cannot reach 3.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3, .setup = {kit::ColliderOff(1), kit::ColliderOff(2)},
      .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(3), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(2), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(5), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::Next, kit::AllCues, kit::Done(kit::Sec(1))}};
};

QUIMBLY_REGISTER_LEVEL(Level_393, (Level_393::Needs()));

} // namespace game
