// Drag-and-decoy level Level_355.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets up a drag against one decoy, `Drag_1`.
class Level_355 final : public DragLevel<Level_355> {
public:
    // The second switch is delayed by `kit::D(1)` so that it follows the first.
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Sw(1), kit::SwD(2, kit::D(1)), kit::Hide, kit::OffDecoy}};
};

QUIMBLY_REGISTER_LEVEL(Level_355, (Level_355::Needs()));

} // namespace game
