// Single-drag level Level_282.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Holds no state of its own: the row names `Drag`, sets one second and lists cues, fade and kill
// after the guard.
class Level_282 final : public DragLevel<Level_282> {
public:
    static constexpr DragRow kRow{.item = "Drag",
                                  .delay = kit::Sec(1),
                                  .steps = {kit::Guard, kit::AllCues, kit::Fade, kit::KillAll}};
};

QUIMBLY_REGISTER_LEVEL(Level_282, (Level_282::Needs()));

} // namespace game
