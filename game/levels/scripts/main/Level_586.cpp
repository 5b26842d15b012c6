// Single-drag level Level_586.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Configures the shared drag level with one row: guard, hide, animation 1, a time of 0.25, all
// cues.
class Level_586 final : public DragLevel<Level_586> {
public:
    static constexpr DragRow kRow{
        .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::SetTime(0.25f), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_586, (Level_586::Needs()));

} // namespace game
