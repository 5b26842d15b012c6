// Drag-and-decoy level Level_441: the decoy shows the cross while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_441 final : public DragLevel<Level_441> {
public:
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_441, (Level_441::Needs()));

} // namespace game
