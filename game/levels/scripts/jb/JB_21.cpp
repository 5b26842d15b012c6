// Drag-and-decoy level JB_21.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Holds an opening loop until the item is dropped, then switches the picture and ends the loop,
// all from the row.
class JB_21 final : public DragLevel<JB_21> {
public:
    // StopLoop comes ahead of A(1) and A(2), so neither starts over the loop.
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .opening = {kit::LoopFrom(0, 30)},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1),
                                            kit::StopLoop, kit::A(1), kit::A(2)}};
};

QUIMBLY_REGISTER_LEVEL(JB_21, (JB_21::Needs()));

} // namespace game
