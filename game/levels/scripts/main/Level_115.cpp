// Single-drag level Level_115.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Uses one slot, index 0; the drop hides the item, switches to animation 1 and ends with
// CountFrom(0, 10, 5).
class Level_115 final : public DragLevel<Level_115> {
public:
    static constexpr DragRow kRow{
        .slots = 1,
        .slot = 0,
        .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::CountFrom(0, 10, 5)}};
};

QUIMBLY_REGISTER_LEVEL(Level_115, (Level_115::Needs()));

} // namespace game
