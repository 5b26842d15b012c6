// Named-target level Level_350: four posters, each item on its own target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_350 final : public CountedDragLevel<Level_350> {
public:
    static constexpr CountedRow kRow{.items = 4, .mode = kit::CountedMode::Named, .slots = 0, .itemSlots = kit::kNoSlots,
      .targets = kit::kOwnTargets,
      .counter = 4,
      .steps = kit::PlaceOnOwnTarget(3),
      .final = {kit::HideObject(0), kit::HideObject(1), kit::HideObject(2), kit::HideObject(3), kit::Sw(1), kit::AllCues, kit::Done(kit::D(1))},
      .objects = {"poster0", "poster1", "poster2", "poster3"}};
};

QUIMBLY_REGISTER_LEVEL(Level_350, (Level_350::Needs()));

} // namespace game
