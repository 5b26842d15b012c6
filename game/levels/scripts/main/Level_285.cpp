// Named-target level Level_285: the two items' targets are crossed.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Checks each drop against a named target and finishes at a count of 2.
class Level_285 final : public CountedDragLevel<Level_285> {
public:
    // Targets follow item order: item 0 goes to `PassiveTrigger_1`, item 1 to `PassiveTrigger_0`.
    // Item 0 shows the skate, which the final list hides again.
    static constexpr CountedRow kRow{.mode = kit::CountedMode::Named, .slots = 2,
      .targets = {"PassiveTrigger_1", "PassiveTrigger_0"}, .counter = 2,
      .steps = {kit::Steps{kit::GuardTarget, kit::ShowObject(0), kit::Inc, kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                kit::Steps{kit::GuardTarget, kit::Sw(1), kit::Inc, kit::Check, kit::Hide, kit::Kill}},
      .final = {kit::HideObject(0), kit::Sw(2), kit::AllCues, kit::Done(kit::Sec(1))},
      .objects = {"skate"}};
};

QUIMBLY_REGISTER_LEVEL(Level_285, (Level_285::Needs()));

} // namespace game
