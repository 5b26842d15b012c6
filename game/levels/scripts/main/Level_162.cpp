// Drag-and-decoy level Level_162.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Opens with A(0) and A(1); past the guard, animation 1 and steps A(2) and A(3) come before the
// item is hidden and the decoy turned off.
class Level_162 final : public DragLevel<Level_162> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .opening = {kit::A(0), kit::A(1)},
        .steps = {kit::Guard, kit::Sw(1), kit::A(2), kit::A(3), kit::Hide, kit::OffDecoy}};
};

QUIMBLY_REGISTER_LEVEL(Level_162, (Level_162::Needs()));

} // namespace game
