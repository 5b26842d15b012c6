// Single-drag level Level_371.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// The row names the item "Drag" and lists its steps in order: guard, hide, then every cue.
class Level_371 final : public DragLevel<Level_371> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_371, (Level_371::Needs()));

} // namespace game
