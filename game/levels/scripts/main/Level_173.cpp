// Drag-and-decoy level Level_173: the decoy has a hint too.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Gives the decoy a hint as well as the item, and uses a fixed 2.5 s delay. A(0) belongs to the
// opening; A(1) to A(3) run last, after animation 1 has started and both item and decoy are dealt
// with.
class Level_173 final : public DragLevel<Level_173> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::Sec(2.5),
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .decoyHinted = true,
                                  .opening = {kit::A(0)},
                                  .steps = {kit::Guard, kit::Sw(1), kit::Hide, kit::OffDecoy,
                                            kit::A(1), kit::A(2), kit::A(3)}};
};

QUIMBLY_REGISTER_LEVEL(Level_173, (Level_173::Needs()));

} // namespace game
