// Single-drag level Level_244.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Leaves the item name and slots at the row's defaults; the drag passes the guard, then hides the
// item.
class Level_244 final : public DragLevel<Level_244> {
public:
    static constexpr DragRow kRow{.delay = kit::Sec(1),
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_244, (Level_244::Needs()));

} // namespace game
