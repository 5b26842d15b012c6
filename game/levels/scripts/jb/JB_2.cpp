// Drag-and-decoy level JB_2.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Runs a two-slot drag level from its row alone: A(0) opens it, and the drop hides the item, puts
// the decoy off and switches to animation 1.
class JB_2 final : public DragLevel<JB_2> {
public:
    // The delay is 2 s short of D(1): a 5 s animation gives 3 s, so animation 1 has to last longer
    // than 2 s.
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::D(1) - 2,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .opening = {kit::A(0)},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1),
                                            kit::A(1), kit::A(2), kit::A(3)}};
};

QUIMBLY_REGISTER_LEVEL(JB_2, (JB_2::Needs()));

} // namespace game
