// Drag-and-decoy level Level_165.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Runs the shared common completion steps with a fixed 2 s delay, so changing that shared list
// changes this level too; the decoy holds slot 0.
class Level_165 final : public DragLevel<Level_165> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::Sec(2),
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_165, (Level_165::Needs()));

} // namespace game
