// Counted-drag level Level_237: three items dress the picture, in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_237 final : public CountedDragLevel<Level_237> {
public:
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .each = {kit::Guard, kit::ShowItemObject, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
      .final = {kit::AllCues, kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::Sw(1), kit::Done(kit::D(1))},
      .objects = {"airpods", "suit", "phone"}};
};

QUIMBLY_REGISTER_LEVEL(Level_237, (Level_237::Needs()));

} // namespace game
