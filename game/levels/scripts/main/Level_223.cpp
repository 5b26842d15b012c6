// Drag-and-decoy level Level_223.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Binds the fields `Drag0` and `Drag1` by name, the item on slot 1 and the decoy on slot 0;
// success hides the item but lists no decoy step.
class Level_223 final : public DragLevel<Level_223> {
public:
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_223, (Level_223::Needs()));

} // namespace game
