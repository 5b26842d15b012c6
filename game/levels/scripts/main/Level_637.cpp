// Single-drag level Level_637.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Extends the steps Guard, Hide and Sw(1) with SetTimeField, for which the row also sets
// timeField.
class Level_637 final : public DragLevel<Level_637> {
public:
    static constexpr DragRow kRow{.timeField = true,
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::SetTimeField}};
};

QUIMBLY_REGISTER_LEVEL(Level_637, (Level_637::Needs()));

} // namespace game
