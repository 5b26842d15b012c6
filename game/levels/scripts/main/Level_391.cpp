// Counted-drag level Level_391: the beach outfit dressed in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_391 final : public CountedDragLevel<Level_391> {
public:
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .each = {kit::Guard, kit::ShowItemObject, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
      .final = {kit::HideObject(2), kit::HideObject(1), kit::HideObject(0), kit::Sw(1), kit::Done(kit::D(1))},
      .objects = {"shirt", "sunglasses", "flipFlops"}};
};

QUIMBLY_REGISTER_LEVEL(Level_391, (Level_391::Needs()));

} // namespace game
