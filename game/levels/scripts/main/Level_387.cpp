// Drag-and-decoy level Level_387.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Describes one item on slot 1 of two and one decoy, Drag_1; the steps come from
// kCommonCompletion, so editing that list changes this level too.
class Level_387 final : public DragLevel<Level_387> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_387, (Level_387::Needs()));

} // namespace game
