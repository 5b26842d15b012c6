// Counted-drag level Level_326: the burger dressed in turn.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Takes three drops in a fixed order: the first two steps each turn on the next item's collider,
// and the third brings the count to 3.
class Level_326 final : public CountedDragLevel<Level_326> {
public:
    // Each drop shows its own object, and the final list hides all three again before
    // `kit::Sw(1)`.
    static constexpr CountedRow kRow{.items = 3, .slots = 3, .counter = 3,
      .steps = {kit::Steps{kit::Guard, kit::ShowItemObject, kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::ShowItemObject, kit::Inc, kit::Check, kit::Hide, kit::ColliderOn(2), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::ShowItemObject, kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn}},
      .final = {kit::AllCues, kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::Sw(1), kit::Done(kit::Sec(2))},
      .objects = {"lettuce", "meat", "tomato"}};
};

QUIMBLY_REGISTER_LEVEL(Level_326, (Level_326::Needs()));

} // namespace game
