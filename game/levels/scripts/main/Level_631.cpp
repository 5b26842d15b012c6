// Single-drag level Level_631.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Adds no methods of its own; DragLevel gets the steps Guard, Hide and Sw(1) from kRow.
class Level_631 final : public DragLevel<Level_631> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_631, (Level_631::Needs()));

} // namespace game
