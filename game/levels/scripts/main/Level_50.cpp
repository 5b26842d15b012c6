// Single-drag level Level_50.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Configures one drag through the item field `Drag`: the guard comes first, then the fade, with
// the other row settings left at their defaults.
class Level_50 final : public DragLevel<Level_50> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Fade}};
};

QUIMBLY_REGISTER_LEVEL(Level_50, (Level_50::Needs()));

} // namespace game
