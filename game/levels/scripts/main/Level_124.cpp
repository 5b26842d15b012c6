// Drag-and-decoy level Level_124.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Pairs an item in slot 1 with a decoy in slot 0; a drop that passes the guard switches to
// animation 1 with all cues.
class Level_124 final : public DragLevel<Level_124> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_124, (Level_124::Needs()));

} // namespace game
