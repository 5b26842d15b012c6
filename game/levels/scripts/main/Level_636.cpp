// Single-drag level Level_636.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Configures a drag through kRow; timeField and the closing SetTimeField step belong together and
// should change together.
class Level_636 final : public DragLevel<Level_636> {
public:
    static constexpr DragRow kRow{.timeField = true,
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::SetTimeField}};
};

QUIMBLY_REGISTER_LEVEL(Level_636, (Level_636::Needs()));

} // namespace game
