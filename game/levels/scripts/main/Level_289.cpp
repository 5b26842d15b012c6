// Counted-drag level Level_289: three items in turn; the plate goes 3 s into the success.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Enforces the order through colliders: each of the first two drops switches on the next item's
// collider.
class Level_289 final : public CountedDragLevel<Level_289> {
public:
    // The 3 in `Later` counts the entries it delays: `HideObject(0)`, `A(1)` and `Sw(4)`. `Done`
    // falls outside, so adding an entry among them shifts the group.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::A(0), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(2), kit::A(0), kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(2), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Sw(3), kit::A(0), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::Later(kit::D(3), 3), kit::HideObject(0), kit::A(1), kit::Sw(4), kit::Done(kit::D(4))},
      .objects = {"plate"}};
};

QUIMBLY_REGISTER_LEVEL(Level_289, (Level_289::Needs()));

} // namespace game
