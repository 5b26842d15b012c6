// Touch-target level Level_10.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Ends through its own last step, Done(D(1)), rather than a delay in the row.
class Level_10 final : public DragLevel<Level_10> {
public:
    // StopIdle follows A(1) and A(2), so both are asked for before the idle is stopped.
    static constexpr DragRow kRow{.item = "Drag",
                                  .mode = ItemMode::TouchTarget,
                                  .opening = {kit::ALoop(0, 2.7f)},
                                  .steps = {kit::Guard, kit::Sw(1), kit::Hide, kit::A(1), kit::A(2),
                                            kit::StopIdle, kit::Done(kit::D(1))}};
};

QUIMBLY_REGISTER_LEVEL(Level_10, (Level_10::Needs()));

} // namespace game
