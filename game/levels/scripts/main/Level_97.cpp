// Drag-and-decoy level Level_97: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_97 final : public DragLevel<Level_97> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 0,
        .decoys = {kit::Decoy{"Drag_1", 1}},
        .sign = kit::Sign::Cover,
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_97, (Level_97::Needs()));

} // namespace game
