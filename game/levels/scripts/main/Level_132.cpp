// Single-drag level Level_132.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Plays all cues before hiding the dragged item, and sets no slots, so those stay at the row's
// defaults.
class Level_132 final : public DragLevel<Level_132> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::AllCues, kit::Hide}};
};

QUIMBLY_REGISTER_LEVEL(Level_132, (Level_132::Needs()));

} // namespace game
