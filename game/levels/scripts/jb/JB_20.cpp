// Drag-and-decoy level JB_20.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Keeps a loop going from the opening until the drop, then works through its steps in the order
// the row lists them; no hook is overridden.
class JB_20 final : public DragLevel<JB_20> {
public:
    // StopLoop stands before A(1) to A(5), so the opening loop has ended when they start.
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .opening = {kit::LoopFrom(0, 20)},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1),
                                            kit::StopLoop, kit::A(1), kit::A(2), kit::A(3),
                                            kit::A(4), kit::A(5)}};
};

QUIMBLY_REGISTER_LEVEL(JB_20, (JB_20::Needs()));

} // namespace game
