// Drag-and-decoy level Level_317.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Sets up the shared drag flow with `Drag0` as the item and `Drag1` as its only decoy.
class Level_317 final : public DragLevel<Level_317> {
public:
    // The item's slot 1 and the decoy's 0 must stay different.
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_317, (Level_317::Needs()));

} // namespace game
