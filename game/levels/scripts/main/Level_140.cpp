// Drag-and-decoy level Level_140.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Puts the item in slot 1 and the decoy in slot 0; the decoy is turned off before animation 1
// starts.
class Level_140 final : public DragLevel<Level_140> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_140, (Level_140::Needs()));

} // namespace game
