// Drag-and-decoy level Level_64: the decoy shows `Cover`; the success switches the touched target
// off.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_64 final : public DragLevel<Level_64> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .delay = kit::Sec(2),
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .sign = kit::Sign::Cover,
                                  .steps = {kit::Guard, kit::HideTarget, kit::Hide, kit::OffDecoy,
                                            kit::Sw(1), kit::KillAll, kit::A(0)}};
};

QUIMBLY_REGISTER_LEVEL(Level_64, (Level_64::Needs()));

} // namespace game
