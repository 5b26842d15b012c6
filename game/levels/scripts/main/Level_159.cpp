// Drag-and-decoy level Level_159.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets the item against a decoy, slot 1 against slot 0, and adds the step A(0) after all cues.
class Level_159 final : public DragLevel<Level_159> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues, kit::A(0)}};
};

QUIMBLY_REGISTER_LEVEL(Level_159, (Level_159::Needs()));

} // namespace game
