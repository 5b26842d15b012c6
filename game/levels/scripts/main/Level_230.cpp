// Single-drag level Level_230.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// On success the cues play first, then the item fades instead of being hidden at once; completion
// is set one second later.
class Level_230 final : public DragLevel<Level_230> {
public:
    static constexpr DragRow kRow{.item = "Drag",
                                  .delay = kit::Sec(1),
                                  .steps = {kit::Guard, kit::AllCues, kit::Fade, kit::KillAll}};
};

QUIMBLY_REGISTER_LEVEL(Level_230, (Level_230::Needs()));

} // namespace game
