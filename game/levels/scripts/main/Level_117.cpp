// Drag-and-decoy level Level_117.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Puts the right item in slot 0 and gives the decoy index 1, the reverse of the usual pairing
// here; both values must change together.
class Level_117 final : public DragLevel<Level_117> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 0,
                                  .decoys = {kit::Decoy{"Drag_1", 1}},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_117, (Level_117::Needs()));

} // namespace game
