// Single-drag level Level_618.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// A constant row is all it adds to the drag base: four steps starting with Guard, and no lift.
class Level_618 final : public DragLevel<Level_618> {
public:
    static constexpr DragRow kRow{
        .delay = kit::Sec(1),
        .lift = false,
        .steps = {kit::Guard, kit::Park, kit::VisualReset, kit::ItemColliderOff}};
};

QUIMBLY_REGISTER_LEVEL(Level_618, (Level_618::Needs()));

} // namespace game
