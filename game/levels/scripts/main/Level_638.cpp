// Single-drag level Level_638.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets up a drag without timeField: the row holds just Guard, Hide and animation 1.
class Level_638 final : public DragLevel<Level_638> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_638, (Level_638::Needs()));

} // namespace game
