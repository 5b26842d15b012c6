// Single-drag level Level_111.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Uses a single slot, index 0, and on the drop hides the item and switches to animation 1 without
// a cue step.
class Level_111 final : public DragLevel<Level_111> {
public:
    static constexpr DragRow kRow{
        .slots = 1, .slot = 0, .steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_111, (Level_111::Needs()));

} // namespace game
