// Named-target level Level_463: four items on two targets, two on each.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Collects four placed items, showing an object for each, then swaps those objects for animation 1
// and completes with its length.
class Level_463 final : public CountedDragLevel<Level_463> {
public:
    // `targets` and `objects` line up by item index: item 0 goes to PassiveTrigger_0 and shows
    // dogFemale, item 2 goes to PassiveTrigger_1 and shows man.
    static constexpr CountedRow kRow{
        .items = 4,
        .mode = kit::CountedMode::Named,
        .slots = 3,
        .itemSlots = kit::kNoSlots,
        .targets = {"PassiveTrigger_0", "PassiveTrigger_0", "PassiveTrigger_1", "PassiveTrigger_1"},
        .counter = 4,
        .each = {kit::GuardTarget, kit::ShowItemObject, kit::Inc, kit::Check, kit::Hide, kit::Kill,
                 kit::HintBtn},
        .final = {kit::Sw(1), kit::HideObject(0), kit::HideObject(1), kit::HideObject(2),
                  kit::HideObject(3), kit::Done(kit::D(1))},
        .objects = {"dogFemale", "woman", "man", "dogMale"}};
};

QUIMBLY_REGISTER_LEVEL(Level_463, (Level_463::Needs()));

} // namespace game
