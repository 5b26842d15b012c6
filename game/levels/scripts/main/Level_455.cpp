// Single-drag level Level_455.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Feeds the drag base a compile-time row that starts with the guard and ends by switching to
// animation 1.
class Level_455 final : public DragLevel<Level_455> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::A(0), kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_455, (Level_455::Needs()));

} // namespace game
