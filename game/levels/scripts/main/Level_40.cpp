// Single-drag level Level_40.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Spells out a single slot, number 0, for the item "Drag"; its steps guard, hide and play every
// cue.
class Level_40 final : public DragLevel<Level_40> {
public:
    static constexpr DragRow kRow{
        .item = "Drag", .slots = 1, .slot = 0, .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_40, (Level_40::Needs()));

} // namespace game
