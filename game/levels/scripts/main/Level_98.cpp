// Single-drag level Level_98.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Lists guard, hide and the switch to animation 1 as its steps, with no cue.
class Level_98 final : public DragLevel<Level_98> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_98, (Level_98::Needs()));

} // namespace game
