// Single-drag level Level_264.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets no delay, so the row type's default applies; the item is hidden last, after the cues.
class Level_264 final : public DragLevel<Level_264> {
public:
    static constexpr DragRow kRow{
        .item = "Drag", .steps = {kit::Guard, kit::Sw(1), kit::Next, kit::AllCues, kit::Hide}};
};

QUIMBLY_REGISTER_LEVEL(Level_264, (Level_264::Needs()));

} // namespace game
