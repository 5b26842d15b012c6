// Single-drag level Level_386.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Hands DragLevel the item name "Drag" and three steps, with the guard ahead of hiding and cues.
class Level_386 final : public DragLevel<Level_386> {
public:
    static constexpr DragRow kRow{.item = "Drag", .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_386, (Level_386::Needs()));

} // namespace game
