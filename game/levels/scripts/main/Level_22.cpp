// Touch-target level Level_22.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Success comes from touching the target: the item is hidden, animation 1 starts, completion is
// timed to its length, then `KillAll` and the cues run.
class Level_22 final : public DragLevel<Level_22> {
public:
    static constexpr DragRow kRow{.mode = ItemMode::TouchTarget,
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::Done(kit::D(1)),
                                            kit::KillAll, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_22, (Level_22::Needs()));

} // namespace game
