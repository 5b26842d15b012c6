// Counted-drag level Level_502: four items fill the bag in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_502 final : public CountedDragLevel<Level_502> {
public:
    static constexpr CountedRow kRow{
        .items = 4,
        .slots = 3,
        .itemSlots = kit::kNoSlots,
        .counter = 4,
        .each = kit::kListedDressUp,
        .final = {kit::HideEntries, kit::HideObject(0), kit::Sw(1), kit::Done(kit::D(1))},
        .objects = {"bagMask"},
        .entries = "targetObjects"};
};

QUIMBLY_REGISTER_LEVEL(Level_502, (Level_502::Needs()));

} // namespace game
