// Drag-and-decoy level Level_156: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_156 final : public DragLevel<Level_156> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .sign = kit::Sign::Cover,
        .opening = {kit::A(0)},
        .steps = {kit::Guard, kit::Sw(1), kit::Hide, kit::OffDecoy, kit::A(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_156, (Level_156::Needs()));

} // namespace game
