// Drag-and-decoy level Level_372.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Adds no code of its own to DragLevel; the row pairs an item on slot 1 of two with the decoy
// Drag_1 and uses kCommonCompletion.
class Level_372 final : public DragLevel<Level_372> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_372, (Level_372::Needs()));

} // namespace game
