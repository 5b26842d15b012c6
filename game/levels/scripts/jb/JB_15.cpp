// Drag-and-decoy level JB_15.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class JB_15 final : public DragLevel<JB_15> {
public:
    // The delay is the length of animation 1 less 2, so a length of 7 gives 5; the decoy takes the
    // second slot.
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 0,
                                  .delay = kit::D(1) - 2,
                                  .decoys = {kit::Decoy{"Drag_1", 1}},
                                  .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(JB_15, (JB_15::Needs()));

} // namespace game
