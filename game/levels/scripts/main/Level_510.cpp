// Named-target level Level_510: the target skeleton plays each placed item, whose picture shows
// once it has played.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_510 final : public CountedDragLevel<Level_510> {
public:
    static constexpr CountedRow kRow{.items = 3,
                                     .mode = kit::CountedMode::Named,
                                     .slots = 3,
                                     .targets = kit::kOwnTargets,
                                     .counter = 3,
                                     .steps = kit::TargetSpriteSteps({3, 2, 1}),
                                     .final = {kit::Done(kit::Sec(1))},
                                     .objects = {"targetSkeleton"},
                                     .entries = "targetSprites"};
};

QUIMBLY_REGISTER_LEVEL(Level_510, (Level_510::Needs()));

} // namespace game
