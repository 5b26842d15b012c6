// Named-target level Level_466: the target skeleton plays each placed item, whose picture shows
// once it has played.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Builds its item steps from the animation list 1, 2, 3, then clears the shared skeleton and the
// pictures before animation 4 closes the level.
class Level_466 final : public CountedDragLevel<Level_466> {
public:
    // HideObject(0) refers to the first name in `objects`, targetSkeleton. The 3 given to Later
    // equals the number of steps between it and Done, so keep both in step.
    static constexpr CountedRow kRow{.items = 3,
                                     .mode = kit::CountedMode::Named,
                                     .slots = 3,
                                     .itemSlots = {1, 0, 2},
                                     .targets = kit::kOwnTargets,
                                     .counter = 3,
                                     .steps = kit::TargetSpriteSteps({1, 2, 3}),
                                     .final = {kit::Later(kit::Sec(1), 3), kit::HideObject(0),
                                               kit::HideEntries, kit::Sw(4), kit::Done(kit::D(4))},
                                     .objects = {"targetSkeleton"},
                                     .entries = "targetSprites"};
};

QUIMBLY_REGISTER_LEVEL(Level_466, (Level_466::Needs()));

} // namespace game
