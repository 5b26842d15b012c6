// Drag-and-decoy level Level_9: the decoy shows the cross while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_9 final : public DragLevel<Level_9> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_9, (Level_9::Needs()));

} // namespace game
