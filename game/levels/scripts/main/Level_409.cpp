// Drag-and-decoy level Level_409: the decoy shows the cross while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_409 final : public DragLevel<Level_409> {
public:
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_409, (Level_409::Needs()));

} // namespace game
