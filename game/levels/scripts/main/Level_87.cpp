// Single-drag level Level_87.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Loops cue 0 from the opening; the success steps stop that loop straight after the guard, before
// the item fades.
class Level_87 final : public DragLevel<Level_87> {
public:
    static constexpr DragRow kRow{
        .item = "Drag",
        .opening = {kit::LoopFrom(0, 5)},
        .steps = {kit::Guard, kit::StopLoop, kit::Fade, kit::HideAfter(0.5f), kit::A(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_87, (Level_87::Needs()));

} // namespace game
