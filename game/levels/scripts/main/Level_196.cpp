// Drag-and-decoy level Level_196.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// `A(0)` runs at the opening; `A(1)` and `A(2)` wait for success, after the switch to animation 1
// and the removal of both drags.
class Level_196 final : public DragLevel<Level_196> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .opening = {kit::A(0)},
        .steps = {kit::Guard, kit::Sw(1), kit::Hide, kit::OffDecoy, kit::A(1), kit::A(2)}};
};

QUIMBLY_REGISTER_LEVEL(Level_196, (Level_196::Needs()));

} // namespace game
