// Single-drag level Level_67.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Names its item "Drag", opens with A(0) and, after the guard, fades before running A(1) to A(3).
class Level_67 final : public DragLevel<Level_67> {
public:
    static constexpr DragRow kRow{
        .item = "Drag",
        .opening = {kit::A(0)},
        .steps = {kit::Guard, kit::Fade, kit::A(1), kit::A(2), kit::A(3)}};
};

QUIMBLY_REGISTER_LEVEL(Level_67, (Level_67::Needs()));

} // namespace game
