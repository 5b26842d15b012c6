// Single-drag level Level_367.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hides the item `Drag` on a guarded drop and then plays every cue, with no animation switch.
class Level_367 final : public DragLevel<Level_367> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_367, (Level_367::Needs()));

} // namespace game
