// Drag-and-decoy level Level_434: two decoys show the cross; the right item stays disabled on its
// target while animation 2 plays.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_434 final : public DragLevel<Level_434> {
public:
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 3,
                                  .slot = 2,
                                  .decoys = {kit::Decoy{"Drag1", 0}, kit::Decoy{"Drag2", 1}},
                                  .steps = {kit::Guard, kit::Off, kit::Sw(2), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_434, (Level_434::Needs()));

} // namespace game
