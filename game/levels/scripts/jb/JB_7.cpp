// Drag-and-decoy level JB_7.
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

// Ends its opening loop on the drop, before A(1); unlike its sibling drag levels it has no
// OffDecoy step.
class JB_7 final : public DragLevel<JB_7> {
public:
    static constexpr DragRow kRow{
        .slots = 2,
        .slot = 1,
        .decoys = {kit::Decoy{"Drag_1", 0}},
        .opening = {kit::LoopFrom(0, 5)},
        .steps = {kit::Guard, kit::Hide, kit::Sw(1), kit::StopLoop, kit::A(1)}};
};

QUIMBLY_REGISTER_LEVEL(JB_7, (JB_7::Needs()));

} // namespace game
