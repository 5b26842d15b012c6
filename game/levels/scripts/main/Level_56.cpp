// Drag-and-decoy level Level_56: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_56 final : public DragLevel<Level_56> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .delay = kit::Sec(6),
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .sign = kit::Sign::Cover,
        .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_56, (Level_56::Needs()));

} // namespace game
