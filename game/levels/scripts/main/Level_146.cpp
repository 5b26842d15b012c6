// Drag-and-decoy level Level_146.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Gives the decoy slot 0 and the item slot 1; item and decoy are both dealt with before animation
// 1 and the cues.
class Level_146 final : public DragLevel<Level_146> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_146, (Level_146::Needs()));

} // namespace game
