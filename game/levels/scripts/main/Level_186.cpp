// Single-drag level Level_186.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Once the guard passes, the item is hidden, animation 1 starts and every cue plays.
class Level_186 final : public DragLevel<Level_186> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_186, (Level_186::Needs()));

} // namespace game
