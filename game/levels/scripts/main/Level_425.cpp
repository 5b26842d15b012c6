// Counted-drag level Level_425: the first item's follow-ups play only while its animation lasts.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Item 1 cannot be picked up until item 0 has counted, because its collider is off from the setup
// until item 0's steps turn it on; this fixes the order of the two drops.
class Level_425 final : public CountedDragLevel<Level_425> {
public:
    // Later(1 s, 3) covers IfCurrent, cue 0 and the switch to 2, and IfCurrent(1, 2) guards the
    // last two of these. Counting is not delayed. Animation 2 starts at 1 s, so the looped 3 is
    // timed at D(2) + 1: with a 3 s animation 2, that is 4 s.
    static constexpr CountedRow kRow{
        .slots = 2,
        .counter = 2,
        .setup = {kit::ColliderOff(1)},
        .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::Later(kit::Sec(1), 3),
                             kit::IfCurrent(1, 2), kit::A(0), kit::Sw(2),
                             kit::SwIfStill(2, 3, kit::Loop::Yes, kit::D(2) + 1.f), kit::Inc,
                             kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Sw(4), kit::A(1), kit::Next, kit::Inc, kit::Check,
                             kit::Hide, kit::Kill, kit::HintBtn}},
        .final = {kit::Done(kit::Sec(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_425, (Level_425::Needs()));

} // namespace game
