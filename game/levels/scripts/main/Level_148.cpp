// Drag-and-decoy level Level_148.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Follows the usual item-and-decoy order, slot 1 against slot 0, but ends on the single step A(0)
// instead of all cues.
class Level_148 final : public DragLevel<Level_148> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::A(0)}};
};

QUIMBLY_REGISTER_LEVEL(Level_148, (Level_148::Needs()));

} // namespace game
