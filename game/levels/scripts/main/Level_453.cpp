// Drag-and-decoy level Level_453: the decoy shows the cross while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_453 final : public DragLevel<Level_453> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = kit::kCommonCompletion};
};

QUIMBLY_REGISTER_LEVEL(Level_453, (Level_453::Needs()));

} // namespace game
