// Named-target level Level_481: each item shows its own animation at the target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts two placed items, then replaces their shown objects with animation 3, plays the cues and
// completes after a fixed second.
class Level_481 final : public CountedDragLevel<Level_481> {
public:
    // The indices in HideObject follow the order of `objects`: 0 is anim1 and 1 is anim2. Another
    // object needs its own HideObject in `final`, or it stays visible under animation 3.
    static constexpr CountedRow kRow{.mode = kit::CountedMode::Named,
                                     .slots = 2,
                                     .itemSlots = kit::kNoSlots,
                                     .targets = kit::kOwnTargets,
                                     .counter = 2,
                                     .each = {kit::GuardTarget, kit::ShowItemObject, kit::Hide,
                                              kit::Inc, kit::Check, kit::Kill, kit::HintBtn},
                                     .final = {kit::HideObject(0), kit::HideObject(1), kit::Sw(3),
                                               kit::AllCues, kit::Done(kit::Sec(1))},
                                     .objects = {"anim1", "anim2"}};
};

QUIMBLY_REGISTER_LEVEL(Level_481, (Level_481::Needs()));

} // namespace game
