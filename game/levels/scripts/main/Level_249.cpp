// Single-drag level Level_249.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Guards the drag first, then plays the cues, fades and kills everything; the row sets one second
// as the delay.
class Level_249 final : public DragLevel<Level_249> {
public:
    static constexpr DragRow kRow{.item = "Drag",
                                  .delay = kit::Sec(1),
                                  .steps = {kit::Guard, kit::AllCues, kit::Fade, kit::KillAll}};
};

QUIMBLY_REGISTER_LEVEL(Level_249, (Level_249::Needs()));

} // namespace game
