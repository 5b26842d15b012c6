// Named-target level Level_483: each item shows its own target skeleton; the success waits the
// length of animation 4 while 5 plays.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_483 final : public CountedDragLevel<Level_483> {
public:
    static constexpr CountedRow kRow{.items = 3,
                                     .mode = kit::CountedMode::Named,
                                     .slots = 3,
                                     .targets = kit::kOwnTargets,
                                     .counter = 3,
                                     .each = {kit::GuardTarget, kit::ShowEntry, kit::Inc,
                                              kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                                     .final = {kit::Sw(5), kit::HideEntries, kit::Done(kit::D(4))},
                                     .entries = "targetSkeletons"};
};

QUIMBLY_REGISTER_LEVEL(Level_483, (Level_483::Needs()));

} // namespace game
