// Drag-and-decoy level Level_369.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets up DragLevel through its row alone: two slots, the item on slot 1, Drag_1 as the decoy, and
// the shared kCommonCompletion steps.
class Level_369 final : public DragLevel<Level_369> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_369, (Level_369::Needs()));

} // namespace game
