// Counted-drag level Level_352: breakfast dressed in any order.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts three drops, each showing its own object, then hides all three objects for the closing
// animations.
class Level_352 final : public CountedDragLevel<Level_352> {
public:
    // One `.each` list serves every item, and no collider is switched, so no order is imposed.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .each = {kit::Guard, kit::ShowItemObject, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
      .final = {kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::Sw(1), kit::SwD(2, kit::Sec(1)), kit::Done(kit::D(1))},
      .objects = {"croissant", "orangejuice", "rose"}};
};

QUIMBLY_REGISTER_LEVEL(Level_352, (Level_352::Needs()));

} // namespace game
