// Single-drag level Level_633.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Leaves the drag handling to DragLevel and supplies just the ordered steps: Guard, Hide, Sw(1).
class Level_633 final : public DragLevel<Level_633> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_633, (Level_633::Needs()));

} // namespace game
