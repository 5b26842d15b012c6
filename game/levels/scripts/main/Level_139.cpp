// Single-drag level Level_139.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Offers a single slot, index 0; past the guard, the item is hidden before animation 1 and the
// cues start.
class Level_139 final : public DragLevel<Level_139> {
public:
    static constexpr DragRow kRow{
        .slots = 1, .slot = 0, .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_139, (Level_139::Needs()));

} // namespace game
