// Named-target level Level_465: each item shows its own target skeleton.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Counts three placed items, then hides the shown entries, switches to animation 4 and completes
// with its length.
class Level_465 final : public CountedDragLevel<Level_465> {
public:
    // `itemSlots` is read by item index: item 0 takes slot 2, item 1 slot 0, item 2 slot 1.
    // `counter` has to equal `items`.
    static constexpr CountedRow kRow{
        .items = 3,
        .mode = kit::CountedMode::Named,
        .slots = 3,
        .itemSlots = {2, 0, 1},
        .targets = kit::kOwnTargets,
        .counter = 3,
        .each = {kit::GuardTarget, kit::ShowEntry, kit::Inc, kit::Check, kit::Hide, kit::Kill,
                 kit::HintBtn},
        .final = {kit::Later(kit::Sec(1), 2), kit::HideEntries, kit::Sw(4), kit::Done(kit::D(4))},
        .entries = "targetSkeletons"};
};

QUIMBLY_REGISTER_LEVEL(Level_465, (Level_465::Needs()));

} // namespace game
