// Single-drag level Level_29.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Guards the drop, hides `Drag` and plays the cues; the delay stays at the row's default.
class Level_29 final : public DragLevel<Level_29> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_29, (Level_29::Needs()));

} // namespace game
