// Named-target level Level_182: four bugs, each on its own target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts four drags, each tied to its own target; at the fourth, the final list hides all four
// objects, switches to animation 1, plays every cue and completes after that animation's length.
class Level_182 final : public CountedDragLevel<Level_182> {
public:
    static constexpr CountedRow kRow{.items = 4, .mode = kit::CountedMode::Named, .slots = 4, .itemSlots = kit::kNoSlots,
      .targets = kit::kOwnTargets,
      .counter = 4,
      .steps = kit::PlaceOnOwnTarget(3),
      .final = {kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::HideObject(3), kit::Sw(1), kit::AllCues, kit::Done(kit::D(1))},
      .objects = {"bug1", "bug2", "bug3", "bug4"}};
};

QUIMBLY_REGISTER_LEVEL(Level_182, (Level_182::Needs()));

} // namespace game
