// Single-drag level Level_232.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// The single slot is index 0, stated outright; success hides the item and plays every cue without
// switching animation.
class Level_232 final : public DragLevel<Level_232> {
public:
    static constexpr DragRow kRow{
        .item = "Drag", .slots = 1, .slot = 0, .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_232, (Level_232::Needs()));

} // namespace game
