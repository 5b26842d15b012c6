// Drag-and-decoy level Level_17: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_17 final : public DragLevel<Level_17> {
public:
    static constexpr DragRow kRow{.slots = 3,
                                  .slot = 0,
                                  .delay = kit::Sec(3),
                                  .decoys = {kit::Decoy{"Drag_1", 1}, kit::Decoy{"Drag_2", 2}},
                                  .sign = kit::Sign::Cover,
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_17, (Level_17::Needs()));

} // namespace game
