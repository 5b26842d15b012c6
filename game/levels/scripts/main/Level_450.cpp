// Counted-drag level Level_450: the traveller dressed in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// The three items share one step list, so they count in any order, and the third drop starts the
// closing.
class Level_450 final : public CountedDragLevel<Level_450> {
public:
    // Objects 0 and 1 are hidden before the switch to animation 1, while object 2, the suitcase,
    // goes only after the switch and Next.
    static constexpr CountedRow kRow{.items = 3,
                                     .slots = 3,
                                     .counter = 3,
                                     .each = kit::kDressUp,
                                     .final = {kit::HideObject(0), kit::HideObject(1), kit::Sw(1),
                                               kit::Next, kit::HideObject(2), kit::AllCues,
                                               kit::Done(kit::Sec(1))},
                                     .objects = {"bag", "hat", "suitcase"}};
};

QUIMBLY_REGISTER_LEVEL(Level_450, (Level_450::Needs()));

} // namespace game
