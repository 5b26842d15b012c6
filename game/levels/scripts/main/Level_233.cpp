// Counted-drag level Level_233: three items opened one after another, with chained reactions.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// The first two drops each enable the next item's collider, and the routine picks the reaction by
// count; the final list only times completion, by D(4).
class Level_233 final : public CountedDragLevel<Level_233> {
public:
    // `SwIfStill` starts the looping follow-up only while its predecessor is current: if the
    // second drop switches to 3 before animation 1 ends, the pending change to 2 is dropped.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .steps = {kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn, kit::Routine},
                kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(2), kit::Kill, kit::HintBtn, kit::Routine},
                kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn, kit::Routine}},
      .final = {kit::Done(kit::D(4))},
      .routine = {kit::IfCount(1, 2), kit::Sw(1), kit::SwIfStill(1, 2, kit::Loop::Yes, kit::D(1)),
                  kit::IfCount(2, 2), kit::Sw(3), kit::SwIfStill(3, 4, kit::Loop::Yes, kit::D(3)),
                  kit::IfCount(3, 2), kit::Sw(5), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(Level_233, (Level_233::Needs()));

} // namespace game
