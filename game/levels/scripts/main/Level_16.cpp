// Drag-and-decoy level Level_16.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Ends a drag by hiding the item, turning off the decoy and playing all cues; its steps make no
// animation switch, unlike those that include Sw.
class Level_16 final : public DragLevel<Level_16> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_16, (Level_16::Needs()));

} // namespace game
