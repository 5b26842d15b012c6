// Single-drag level Level_106.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hides the dropped item, switches to animation 1 and plays every cue, with slots left at their
// defaults.
class Level_106 final : public DragLevel<Level_106> {
public:
    static constexpr DragRow kRow{.steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_106, (Level_106::Needs()));

} // namespace game
