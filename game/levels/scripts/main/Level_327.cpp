// Drag-and-decoy level Level_327.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets up a drag against one decoy, `Drag_1`, that runs `kit::Sw(1)` before the item is hidden and
// plays no cue from its steps.
class Level_327 final : public DragLevel<Level_327> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = {kit::Guard, kit::Sw(1), kit::Hide}};
};

QUIMBLY_REGISTER_LEVEL(Level_327, (Level_327::Needs()));

} // namespace game
