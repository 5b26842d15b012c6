// Single-drag level Level_35.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Loops an opening animation until a guarded drop fades the item.
class Level_35 final : public DragLevel<Level_35> {
public:
    // `kit::StopLoop` ends the loop that `.opening` starts, so keep the two together.
    static constexpr DragRow kRow{.item = "Drag",
                                  .opening = {kit::LoopFrom(0, 10)},
                                  .steps = {kit::Guard, kit::Fade, kit::StopLoop, kit::A(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_35, (Level_35::Needs()));

} // namespace game
