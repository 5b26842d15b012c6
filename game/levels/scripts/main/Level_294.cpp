// Drag-and-decoy level Level_294.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Names both pieces without an underscore, `Drag0` and `Drag1`, in place of the default item name;
// here each number matches its own slot index.
class Level_294 final : public DragLevel<Level_294> {
public:
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 2,
                                  .slot = 0,
                                  .decoys = {kit::Decoy{"Drag1", 1}},
                                  .steps = {kit::Guard, kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_294, (Level_294::Needs()));

} // namespace game
