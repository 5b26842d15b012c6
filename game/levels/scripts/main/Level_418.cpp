// Counted-drag level Level_418: three items in any order, every step playing all cues.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Any drop order works because each item has its own animation: items 0, 1 and 2 switch to 1, 2
// and 3. Only item 2 chains on with Next, from animation 3 to 4.
class Level_418 final : public CountedDragLevel<Level_418> {
public:
    // Done waits the length of animation 4 whichever item comes last, even when item 2 was dropped
    // earlier.
    static constexpr CountedRow kRow{
        .items = 3,
        .slots = 3,
        .counter = 3,
        .steps = {kit::Steps{kit::Guard, kit::AllCues, kit::Sw(1), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::AllCues, kit::Sw(2), kit::Inc, kit::Check, kit::Hide,
                             kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::AllCues, kit::Sw(3), kit::Next, kit::Inc, kit::Check,
                             kit::Hide, kit::Kill, kit::HintBtn}},
        .final = {kit::Done(kit::D(4))}};
};

QUIMBLY_REGISTER_LEVEL(Level_418, (Level_418::Needs()));

} // namespace game
