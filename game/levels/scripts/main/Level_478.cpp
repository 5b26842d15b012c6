// Single-drag level Level_478.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Feeds the drag base a compile-time row that starts with the guard and ends by switching to
// animation 1.
class Level_478 final : public DragLevel<Level_478> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::A(0), kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_478, (Level_478::Needs()));

} // namespace game
