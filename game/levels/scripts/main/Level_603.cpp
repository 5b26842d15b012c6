// Single-drag level Level_603.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Fills the shared drag level's row: guard, all cues, hide, then the switch to animation 1.
class Level_603 final : public DragLevel<Level_603> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::AllCues, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_603, (Level_603::Needs()));

} // namespace game
