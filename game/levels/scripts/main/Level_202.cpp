// Drag-and-decoy level Level_202.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Reuses the shared completion steps with a two-second delay; the decoy is given -1 in place of a
// slot index such as 0.
class Level_202 final : public DragLevel<Level_202> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .delay = kit::Sec(2),
                                  .decoys = {kit::Decoy{"Drag_1", -1}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_202, (Level_202::Needs()));

} // namespace game
