// Drag-and-decoy level Level_118.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Puts the decoy off before switching to animation 1, then plays every cue; the item has slot 1
// and the decoy index 0.
class Level_118 final : public DragLevel<Level_118> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_118, (Level_118::Needs()));

} // namespace game
