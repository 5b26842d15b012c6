// Drag-and-decoy level Level_430: the decoy shows the cross while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_430 final : public DragLevel<Level_430> {
public:
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_430, (Level_430::Needs()));

} // namespace game
