// Drag-and-decoy level Level_345.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets up a drag against one decoy, `Drag_1`.
class Level_345 final : public DragLevel<Level_345> {
public:
    // The steps are the shared `kit::kCommonCompletion` list, so changing that list also changes
    // this level.
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_345, (Level_345::Needs()));

} // namespace game
