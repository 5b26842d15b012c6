// Drag-and-decoy level Level_171.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Splits its A steps in two: A(0) and A(1) belong to the opening, A(2) to A(7) follow the switch
// to animation 1. Hiding the item and turning off the decoy come after all of them.
class Level_171 final : public DragLevel<Level_171> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .opening = {kit::A(0), kit::A(1)},
                                  .steps = {kit::Guard, kit::Sw(1), kit::A(2), kit::A(3), kit::A(4),
                                            kit::A(5), kit::A(6), kit::A(7), kit::Hide,
                                            kit::OffDecoy}};
};

QUIMBLY_REGISTER_LEVEL(Level_171, (Level_171::Needs()));

} // namespace game
