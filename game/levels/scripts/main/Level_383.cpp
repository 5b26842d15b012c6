// Drag-and-decoy level Level_383.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Relies on DragLevel for all behaviour: slot 1 of two holds the item, Drag_1 is the decoy, and
// the completion steps are the shared ones.
class Level_383 final : public DragLevel<Level_383> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_383, (Level_383::Needs()));

} // namespace game
