// Counted-drag level Level_225: the logo and the cape, in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_225 final : public CountedDragLevel<Level_225> {
public:
    static constexpr CountedRow kRow{.slots = 2, .counter = 2,
      .steps = {kit::Steps{kit::Guard, kit::ShowObject(0), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::ShowObject(1), kit::Inc, kit::Check, kit::Hide, kit::Kill}},
      .final = {kit::HideObject(1), kit::HideObject(0), kit::Sw(1), kit::AllCues, kit::Done(kit::Sec(1))},
      .objects = {"spidermanLogo", "cape"}};
};

QUIMBLY_REGISTER_LEVEL(Level_225, (Level_225::Needs()));

} // namespace game
