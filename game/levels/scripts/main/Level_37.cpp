// Drag-and-decoy level Level_37.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Plays two animations back to back on the right drop. SwAfter holds animation 2 back by
// kit::D(1), so the delay adds both lengths: 2 s and 3 s would give 5 s.
class Level_37 final : public DragLevel<Level_37> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::D(1) + kit::D(2),
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .steps = {kit::Guard, kit::Sw(1), kit::SwAfter(2, kit::D(1)),
                                            kit::Hide, kit::OffDecoy, kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_37, (Level_37::Needs()));

} // namespace game
