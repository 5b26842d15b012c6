// Counted-drag level Level_505: four items dress the picture in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Gives four items one shared dress-up list and lets the count decide the end. At the fourth,
// `final` hides the entry pictures before switching to animation 1, and the level completes with
// that animation's length.
class Level_505 final : public CountedDragLevel<Level_505> {
public:
    static constexpr CountedRow kRow{.items = 4,
                                     .slots = 3,
                                     .itemSlots = kit::kNoSlots,
                                     .counter = 4,
                                     .each = kit::kListedDressUp,
                                     .final = {kit::HideEntries, kit::Sw(1), kit::Done(kit::D(1))},
                                     .entries = "targetSprites"};
};

QUIMBLY_REGISTER_LEVEL(Level_505, (Level_505::Needs()));

} // namespace game
