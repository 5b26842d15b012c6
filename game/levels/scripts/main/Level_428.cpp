// Counted-drag level Level_428: only the middle item counts; every drop plays at double speed and
// locks the others for 1 s.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_428 final : public CountedDragLevel<Level_428> {
public:
    static constexpr CountedRow kRow{
        .items = 3,
        .slots = 3,
        .itemSlots = {1, 0, 2},
        .hinted = 0,
        .counter = 1,
        .steps = {kit::Steps{kit::Guard, kit::A(1), kit::A(2), kit::Sw(5), kit::Speed(2),
                             kit::Lock(1), kit::Inc, kit::Check, kit::Hide, kit::Kill,
                             kit::HintBtn},
                  kit::Steps{kit::Guard, kit::A(0), kit::Sw(1), kit::Speed(2), kit::Lock(1),
                             kit::Next, kit::Hide, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::A(0), kit::Sw(3), kit::Speed(2), kit::Lock(1),
                             kit::Next, kit::Hide, kit::HintBtn}},
        .final = {kit::Done(kit::Sec(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_428, (Level_428::Needs()));

} // namespace game
