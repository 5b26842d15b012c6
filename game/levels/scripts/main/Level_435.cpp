// Named-target level Level_435: a ball and a speaker, each item on its own target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Both items share one step list, and each counts only on its own target. A counted drop shows the
// object at the item's index, ballSkeleton for item 0 and speakerSkeleton for item 1, then hides
// the dragged item.
class Level_435 final : public CountedDragLevel<Level_435> {
public:
    // Inc stands before Check so that the second drop is seen as 2 and starts the closing.
    static constexpr CountedRow kRow{.mode = kit::CountedMode::Named,
                                     .slots = 2,
                                     .targets = kit::kOwnTargets,
                                     .counter = 2,
                                     .each = {kit::GuardTarget, kit::Inc, kit::Check,
                                              kit::ShowItemObject, kit::Hide, kit::Kill,
                                              kit::HintBtn},
                                     .final = {kit::Sw(4), kit::A(0), kit::Done(kit::Sec(1))},
                                     .objects = {"ballSkeleton", "speakerSkeleton"}};
};

QUIMBLY_REGISTER_LEVEL(Level_435, (Level_435::Needs()));

} // namespace game
