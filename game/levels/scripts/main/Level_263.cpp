// Drag-and-decoy level Level_263.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Reverses the more common pairing: the item belongs to slot 0 and the decoy to index 1. The step
// list has no decoy entry, and the delay is two seconds.
class Level_263 final : public DragLevel<Level_263> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 0,
                                  .delay = kit::Sec(2),
                                  .decoys = {kit::Decoy{"Drag_1", 1}},
                                  .opening = {kit::A(0)},
                                  .steps = {kit::Guard, kit::Sw(1), kit::Hide, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_263, (Level_263::Needs()));

} // namespace game
