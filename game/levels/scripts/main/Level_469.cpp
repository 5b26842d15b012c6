// Named-target level Level_469: each placed item's picture shows through a delay of 0 s; the
// pictures stay.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_469 final : public CountedDragLevel<Level_469> {
public:
    static constexpr CountedRow kRow{
        .items = 3,
        .mode = kit::CountedMode::Named,
        .slots = 3,
        .itemSlots = kit::kNoSlots,
        .targets = kit::kOwnTargets,
        .counter = 3,
        .each = {kit::GuardTarget, kit::Inc, kit::Check, kit::ShowEntryAfter(0.f), kit::Hide,
                 kit::Kill, kit::HintBtn},
        .final = {kit::Later(kit::Sec(1), 1), kit::Sw(4), kit::Done(kit::D(4))},
        .entries = "targetSprites"};
};

QUIMBLY_REGISTER_LEVEL(Level_469, (Level_469::Needs()));

} // namespace game
