// Counted-drag level Level_501: two items dress the picture among two decoys; the second chains the
// animation on.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_501 final : public CountedDragLevel<Level_501> {
public:
    static constexpr CountedRow kRow{
        .itemSlots = kit::kNoSlots,
        .decoys = {kit::Decoy{"Drag_2"}, kit::Decoy{"Drag_3"}},
        .counter = 2,
        .steps = {kit::kListedDressUp, kit::Steps{kit::Guard, kit::ShowEntry, kit::Next, kit::Inc,
                                                  kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
        .final = {kit::HideEntries, kit::Sw(4), kit::Done(kit::D(1))},
        .entries = "targetSprites"};
};

QUIMBLY_REGISTER_LEVEL(Level_501, (Level_501::Needs()));

} // namespace game
