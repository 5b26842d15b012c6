// Single-drag level Level_640.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Keeps all its own behaviour in kRow, whose steps are Guard, Hide and animation 1.
class Level_640 final : public DragLevel<Level_640> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_640, (Level_640::Needs()));

} // namespace game
