// Drag-and-decoy level Level_53: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_53 final : public DragLevel<Level_53> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::Sec(2),
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .sign = kit::Sign::Cover,
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_53, (Level_53::Needs()));

} // namespace game
