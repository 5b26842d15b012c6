// Single-drag level Level_548.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hands the drag base its steps in order: guard, hide, switch to animation 1, every cue.
class Level_548 final : public DragLevel<Level_548> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_548, (Level_548::Needs()));

} // namespace game
