// Single-drag level Level_18.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Uses one slot, index 0; KillAll sits between the switch to animation 1 and the cues, after the
// item is hidden.
class Level_18 final : public DragLevel<Level_18> {
public:
    static constexpr DragRow kRow{
        .slots = 1,
        .slot = 0,
        .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::KillAll, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_18, (Level_18::Needs()));

} // namespace game
