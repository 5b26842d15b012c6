// Drag-and-decoy level Level_102: the decoy shows `Cover` while it touches a target.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_102 final : public DragLevel<Level_102> {
public:
    static constexpr DragRow kRow{.slots = 2,
                                  .slot = 1,
                                  .decoys = {kit::Decoy{"Drag_1", 0}},
                                  .sign = kit::Sign::Cover,
                                  .opening = {kit::LoopFrom(0, 32)},
                                  .steps = {kit::Guard, kit::Hide, kit::OffDecoy, kit::Sw(1),
                                            kit::A(1), kit::A(2), kit::StopLoop}};
};

QUIMBLY_REGISTER_LEVEL(Level_102, (Level_102::Needs()));

} // namespace game
