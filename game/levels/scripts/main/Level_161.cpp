// Named-target level Level_161: four chocolates, each on its own target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts four items up to 4, using targets in place of slots. The final list then hides chocolate0
// to chocolate3 by their index in objects, and switches to animation 5, whose length also times
// the completion.
class Level_161 final : public CountedDragLevel<Level_161> {
public:
    static constexpr CountedRow kRow{.items = 4, .mode = kit::CountedMode::Named, .slots = 0, .itemSlots = kit::kNoSlots,
      .targets = kit::kOwnTargets,
      .counter = 4,
      .steps = kit::PlaceOnOwnTarget(3),
      .final = {kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::HideObject(3), kit::Sw(5), kit::AllCues, kit::Done(kit::D(5))},
      .objects = {"chocolate0", "chocolate1", "chocolate2", "chocolate3"}};
};

QUIMBLY_REGISTER_LEVEL(Level_161, (Level_161::Needs()));

} // namespace game
