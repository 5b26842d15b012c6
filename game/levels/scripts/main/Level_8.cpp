// Single-drag level Level_8.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Runs the guard ahead of the cues and the hide for an item named `Drag`, with two slots.
class Level_8 final : public DragLevel<Level_8> {
public:
    static constexpr DragRow kRow{
        .item = "Drag", .slots = 2, .steps = {kit::Guard, kit::AllCues, kit::HideAfter(0)}};
};

QUIMBLY_REGISTER_LEVEL(Level_8, (Level_8::Needs()));

} // namespace game
