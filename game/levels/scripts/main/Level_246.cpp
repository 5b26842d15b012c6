// Counted-drag level Level_246: the first item opens the second.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Chains two drags: the first item's steps switch on collider 1, which lets the second be used.
class Level_246 final : public CountedDragLevel<Level_246> {
public:
    // Both lists run `Inc` before `Check`, so the second drop is counted when 2 is tested.
    static constexpr CountedRow kRow{.slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::ColliderOn(1), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(2), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::AllCues, kit::Done(kit::D(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_246, (Level_246::Needs()));

} // namespace game
