// Named-target level Level_200: the earring and two piercings, in slots 1, 2 and 0.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// One step list serves all three items, as `ShowItemObject` picks the object of the item placed.
// With no final list, the routine finishes at count 3, its six entries running from the first
// `HideObject` to `Done`.
class Level_200 final : public CountedDragLevel<Level_200> {
public:
    static constexpr CountedRow kRow{.items = 3, .mode = kit::CountedMode::Named, .slots = 3, .itemSlots = {1, 2, 0},
      .targets = kit::kOwnTargets,
      .each = {kit::GuardTarget, kit::Inc, kit::Hide, kit::ShowItemObject, kit::Kill, kit::HintBtn, kit::Routine},
      .routine = {kit::IfCount(3, 6), kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::AllCues, kit::Sw(1), kit::Done(kit::D(1))},
      .objects = {"earring", "piercing1", "piercing2"}};
};

QUIMBLY_REGISTER_LEVEL(Level_200, (Level_200::Needs()));

} // namespace game
