// Single-drag level Level_191.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Once the guard passes, the item is hidden and animation 1 starts; no cue step is listed.
class Level_191 final : public DragLevel<Level_191> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_191, (Level_191::Needs()));

} // namespace game
