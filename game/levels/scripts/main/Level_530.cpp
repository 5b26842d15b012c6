// Single-drag level Level_530.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Guards the drop first, then plays every cue, hides the item and switches to animation 1.
class Level_530 final : public DragLevel<Level_530> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::AllCues, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_530, (Level_530::Needs()));

} // namespace game
