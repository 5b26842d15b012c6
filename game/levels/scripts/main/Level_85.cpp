// Drag-and-decoy level Level_85: the decoy shows `Cover`; cue 0's clip sounds 10 and 24 frames
// after the success.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_85 final : public DragLevel<Level_85> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .sign = kit::Sign::Cover,
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1),
                                            kit::Manual(0, 10), kit::Manual(0, 24)}};
};

QUIMBLY_REGISTER_LEVEL(Level_85, (Level_85::Needs()));

} // namespace game
