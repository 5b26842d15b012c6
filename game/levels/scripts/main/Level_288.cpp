// Drag-and-decoy level Level_288.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Borrows the shared `kCommonCompletion` steps, so editing that constant changes this level too;
// item slot 1 and decoy index 0 stay local.
class Level_288 final : public DragLevel<Level_288> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_288, (Level_288::Needs()));

} // namespace game
