// Drag-and-decoy level Level_262.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Plays two opening entries, then expects `Drag` on slot 1 while the decoy has index 0; a guarded
// drop hides the item before `OffDecoy` deals with the decoy.
class Level_262 final : public DragLevel<Level_262> {
public:
    static constexpr DragRow kRow{.item = "Drag",
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .opening = {kit::A(0), kit::A(1)},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::A(2)}};
};

QUIMBLY_REGISTER_LEVEL(Level_262, (Level_262::Needs()));

} // namespace game
