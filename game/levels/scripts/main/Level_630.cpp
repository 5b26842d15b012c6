// Single-drag level Level_630.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Runs a one-item drag level from kRow alone: Guard, then Hide, then animation 1.
class Level_630 final : public DragLevel<Level_630> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_630, (Level_630::Needs()));

} // namespace game
