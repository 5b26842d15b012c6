// Drag-and-decoy level Level_370.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Leaves all behaviour to DragLevel: the row gives two slots, the item on slot 1 and one decoy,
// and ends with the shared kCommonCompletion steps.
class Level_370 final : public DragLevel<Level_370> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_370, (Level_370::Needs()));

} // namespace game
