// Drag-and-decoy level Level_174.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Leaves what follows a drop to the shared common completion steps, and its delay to the default;
// the row adds just the slots and decoy.
class Level_174 final : public DragLevel<Level_174> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_174, (Level_174::Needs()));

} // namespace game
