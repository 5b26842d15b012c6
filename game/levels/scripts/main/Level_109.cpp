// Drag-and-decoy level Level_109: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_109 final : public DragLevel<Level_109> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .sign = kit::Sign::Cover,
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_109, (Level_109::Needs()));

} // namespace game
