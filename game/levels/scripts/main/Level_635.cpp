// Single-drag level Level_635.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Guards, hides and plays animation 1, then runs SetTimeField as the last step, with timeField
// switched on.
class Level_635 final : public DragLevel<Level_635> {
public:
    static constexpr DragRow kRow{.timeField = true,
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::SetTimeField}};
};

QUIMBLY_REGISTER_LEVEL(Level_635, (Level_635::Needs()));

} // namespace game
