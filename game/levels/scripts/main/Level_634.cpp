// Single-drag level Level_634.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Supplies DragLevel with a row that turns timeField on and ends its steps with the matching
// SetTimeField.
class Level_634 final : public DragLevel<Level_634> {
public:
    static constexpr DragRow kRow{.timeField = true,
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::SetTimeField}};
};

QUIMBLY_REGISTER_LEVEL(Level_634, (Level_634::Needs()));

} // namespace game
