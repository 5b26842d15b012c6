// Named-target level Level_504: each placed item's picture shows through a delay of 0 s.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Runs the same `each` list for all three items: the target guard leads, then come the picture,
// the count with its check, and the item's own removal. The third count meets `counter = 3` and
// runs `final`, which completes after 1 s.
class Level_504 final : public CountedDragLevel<Level_504> {
public:
    static constexpr CountedRow kRow{.items = 3,
                                     .mode = kit::CountedMode::Named,
                                     .slots = 3,
                                     .targets = kit::kOwnTargets,
                                     .counter = 3,
                                     .each = {kit::GuardTarget, kit::ShowEntryAfter(0.f), kit::Inc,
                                              kit::Check, kit::Hide, kit::Kill, kit::HintBtn},
                                     .final = {kit::Done(kit::Sec(1))},
                                     .entries = "targetSprites"};
};

QUIMBLY_REGISTER_LEVEL(Level_504, (Level_504::Needs()));

} // namespace game
