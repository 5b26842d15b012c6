// Drag-and-decoy level Level_26: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_26 final : public DragLevel<Level_26> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::Sec(3),
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .sign = kit::Sign::Cover,
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_26, (Level_26::Needs()));

} // namespace game
