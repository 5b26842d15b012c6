// Drag-and-decoy level Level_292.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Shares its steps with other levels through `kCommonCompletion` and sets its own two-second
// delay; the item takes slot 1, the decoy index 0.
class Level_292 final : public DragLevel<Level_292> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::Sec(2),
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_292, (Level_292::Needs()));

} // namespace game
