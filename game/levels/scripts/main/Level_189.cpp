// Drag-and-decoy level Level_189.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// The item uses slot 1 and the decoy slot 0; success switches to animation 1 and hides the item,
// while the decoy is turned off.
class Level_189 final : public DragLevel<Level_189> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = {kit::Guard, kit::Sw(1), kit::Hide, kit::OffDecoy}};
};

QUIMBLY_REGISTER_LEVEL(Level_189, (Level_189::Needs()));

} // namespace game
