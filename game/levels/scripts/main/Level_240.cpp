// Drag-and-decoy level Level_240.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Runs its opening entry before the hints, as `BeforeHints` selects, then waits for the drag on
// slot 1; the decoy holds index 0. After the guard the item is hidden first.
class Level_240 final : public DragLevel<Level_240> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .opening = {kit::A(0)},
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .steps = {kit::Guard, kit::Hide, kit::A(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_240, (Level_240::Needs()));

} // namespace game
