// Single-drag level Level_601.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Fills the shared drag level's row with three steps, guard, off and park, and no animation
// switch.
class Level_601 final : public DragLevel<Level_601> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Off, kit::Park}};
};

QUIMBLY_REGISTER_LEVEL(Level_601, (Level_601::Needs()));

} // namespace game
