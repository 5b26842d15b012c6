// Drag-and-decoy level Level_121.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hides the item and puts the decoy off before switching to animation 1; the row has no opening
// and no cue step.
class Level_121 final : public DragLevel<Level_121> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_121, (Level_121::Needs()));

} // namespace game
