// Named-target level Level_508: the target skeleton plays each placed item, whose picture shows
// once it has played.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_508 final : public CountedDragLevel<Level_508> {
public:
    static constexpr CountedRow kRow{.items = 3,
                                     .mode = kit::CountedMode::Named,
                                     .slots = 3,
                                     .targets = kit::kOwnTargets,
                                     .counter = 3,
                                     .steps = kit::TargetSpriteSteps({5, 3, 1}),
                                     .final = {kit::Done(kit::D(4))},
                                     .objects = {"targetSkeleton"},
                                     .entries = "targetSprites"};
};

QUIMBLY_REGISTER_LEVEL(Level_508, (Level_508::Needs()));

} // namespace game
