// Drag-and-decoy level Level_235.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Pairs the dragged item with slot 1 of two and the decoy `Drag_1` with index 0, so the two never
// share a number; the guard heads the step list.
class Level_235 final : public DragLevel<Level_235> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = {kit::Guard, kit::Sw(1), kit::SwD(2, kit::D(1)),
                                            kit::Hide, kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_235, (Level_235::Needs()));

} // namespace game
