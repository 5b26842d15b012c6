// Single-drag level Level_639.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Passes DragLevel a constant row of three ordered steps: Guard, Hide and Sw(1).
class Level_639 final : public DragLevel<Level_639> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_639, (Level_639::Needs()));

} // namespace game
