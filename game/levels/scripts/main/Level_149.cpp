// Drag-and-decoy level Level_149: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_149 final : public DragLevel<Level_149> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .sign = kit::Sign::Cover,
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_149, (Level_149::Needs()));

} // namespace game
