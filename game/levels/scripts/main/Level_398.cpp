// Counted-drag level Level_398: only the first drop plays a step animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_398 final : public CountedDragLevel<Level_398> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::IfCount(0, 1), kit::Sw(1), kit::Hide, kit::Inc, kit::Check, kit::HintOn, kit::Kill},
                kit::Steps{kit::Guard, kit::IfCount(0, 1), kit::Sw(2), kit::Hide, kit::Inc, kit::Check, kit::HintOn, kit::Kill}},
      .final = {kit::Sw(3), kit::Next, kit::A(0), kit::Done(kit::D(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_398, (Level_398::Needs()));

} // namespace game
