// Named-target level Level_238: four shoes, each on its own target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Matches four items by name, each to its own target, with one step list shared between them.
class Level_238 final : public CountedDragLevel<Level_238> {
public:
    // `HideObject` counts into `.objects` from 0, so 0 to 3 cover the four shoes; a fifth shoe
    // would need its own entry.
    static constexpr CountedRow kRow{.items = 4, .mode = kit::CountedMode::Named, .slots = 4, .itemSlots = kit::kNoSlots,
      .targets = kit::kOwnTargets,
      .counter = 4,
      .steps = kit::PlaceOnOwnTarget(1),
      .final = {kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::HideObject(3), kit::Sw(1), kit::AllCues, kit::Done(kit::Sec(1))},
      .objects = {"shoe1", "shoe2", "shoe3", "shoe4"}};
};

QUIMBLY_REGISTER_LEVEL(Level_238, (Level_238::Needs()));

} // namespace game
