// Single-drag level Level_632.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Describes its drag as data: kRow orders the guard first, then hiding, then animation 1.
class Level_632 final : public DragLevel<Level_632> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_632, (Level_632::Needs()));

} // namespace game
