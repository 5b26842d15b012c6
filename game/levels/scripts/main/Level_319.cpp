// Drag-and-decoy level Level_319.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets up a drag against one decoy, `Drag_1`, on two slots.
class Level_319 final : public DragLevel<Level_319> {
public:
    // `.item` is not set, so the item's name comes from the default in `DragRow`.
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_319, (Level_319::Needs()));

} // namespace game
