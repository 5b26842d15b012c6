// Named-target level Level_405: three pictures, each item on its own target.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts three items matched to their own targets, and each accepted drop shows an object for its
// item. The cues wait for the final steps, so single drops add none.
class Level_405 final : public CountedDragLevel<Level_405> {
public:
    // The objects list has one name per item, so its length must follow the item count.
    static constexpr CountedRow kRow{.items = 3,
                                     .mode = kit::CountedMode::Named,
                                     .slots = 3,
                                     .targets = kit::kOwnTargets,
                                     .counter = 3,
                                     .each = {kit::GuardTarget, kit::ShowItemObject, kit::Inc,
                                              kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                                     .final = {kit::AllCues, kit::Done(kit::Sec(1))},
                                     .objects = {"skeletonCard", "skeletonCoin", "skeletonPhoto"}};
};

QUIMBLY_REGISTER_LEVEL(Level_405, (Level_405::Needs()));

} // namespace game
