// Counted-drag level Level_361: two items in turn; the success waits for the last animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_361 final : public CountedDragLevel<Level_361> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2, .setup = {kit::ColliderOff(1)},
      .steps = {kit::Steps{kit::Guard, kit::A(0), kit::Sw(1), kit::NextLoop, kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(3), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::DoneAfterLast}};
};

QUIMBLY_REGISTER_LEVEL(Level_361, (Level_361::Needs()));

} // namespace game
