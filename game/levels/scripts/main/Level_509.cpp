// Counted-drag level Level_509: the second item comes out once the first one's animation has
// played; it completes the level by itself.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_509 final : public CountedDragLevel<Level_509> {
public:
    static constexpr CountedRow kRow{
        .slots = 2,
        .itemSlots = kit::kNoSlots,
        .decoys = {kit::Decoy{"Drag_2"}, kit::Decoy{"Drag_3"}, kit::Decoy{"Drag_4"}},
        // Neither step counts, so this action never runs: the level completes through the second
        // step.
        .counter = 2,
        .setup = {kit::HideItem(1), kit::ColliderOn(0)},
        .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::NextThen(kit::Loop::Yes, 1),
                             kit::ShowItem(1), kit::Hide, kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Sw(3), kit::Hide, kit::Kill, kit::HintBtn,
                             kit::Done(kit::D(3))}},
        .final = {kit::AllCues, kit::NextThen(kit::Loop::No, 1), kit::Done(kit::Sec(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_509, (Level_509::Needs()));

} // namespace game
