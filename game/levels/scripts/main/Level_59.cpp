// Single-drag level Level_59.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Adds only a row to the shared drag level: the item "Drag", a one-second delay and four steps,
// none switching animation.
class Level_59 final : public DragLevel<Level_59> {
public:
    static constexpr DragRow kRow{.item = "Drag",
                                  .delay = kit::Sec(1),
                                  .steps = {kit::Guard, kit::AllCues, kit::Fade, kit::KillAll}};
};

QUIMBLY_REGISTER_LEVEL(Level_59, (Level_59::Needs()));

} // namespace game
