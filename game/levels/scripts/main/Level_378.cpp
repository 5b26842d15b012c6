// Single-drag level Level_378.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Works from the row alone: the item "Drag" is guarded, then hidden, and every cue plays last.
class Level_378 final : public DragLevel<Level_378> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_378, (Level_378::Needs()));

} // namespace game
