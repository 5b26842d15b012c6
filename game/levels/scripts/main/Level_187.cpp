// Drag-and-decoy level Level_187.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// The item uses slot 1 and the decoy slot 0; success switches to animation 2, hides both and
// completes after two seconds.
class Level_187 final : public DragLevel<Level_187> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .delay = kit::Sec(2),
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Sw(2), kit::Hide, kit::HideDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_187, (Level_187::Needs()));

} // namespace game
