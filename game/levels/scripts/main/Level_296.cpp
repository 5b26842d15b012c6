// Drag-and-decoy level Level_296.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Crosses names and slots: `Drag0` belongs to slot 1 and the decoy `Drag1` to index 0. The drop
// hides both before the cues play.
class Level_296 final : public DragLevel<Level_296> {
public:
    static constexpr DragRow kRow{.item = "Drag0",
                                  .slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag1", 0}},
                                  .steps = {kit::Guard, kit::Hide, kit::HideDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_296, (Level_296::Needs()));

} // namespace game
