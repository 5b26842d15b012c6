// Single-drag level Level_119.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Runs its drop from the row: hide the item, switch to animation 1, play every cue.
class Level_119 final : public DragLevel<Level_119> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_119, (Level_119::Needs()));

} // namespace game
