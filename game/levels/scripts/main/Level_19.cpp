// Single-drag level Level_19.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Binds the item field `Drag`; success hides it and plays every cue, with no animation switch.
class Level_19 final : public DragLevel<Level_19> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_19, (Level_19::Needs()));

} // namespace game
