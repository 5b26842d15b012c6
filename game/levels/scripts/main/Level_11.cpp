// Single-drag level Level_11.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hides the dropped item and plays every cue; no step switches the animation.
class Level_11 final : public DragLevel<Level_11> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_11, (Level_11::Needs()));

} // namespace game
