// Draw-through level Level_366.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures the draw-through flow with a count of 2, a `kit::D(1)` delay and no success action.
class Level_366 final : public DrawThroughLevel<Level_366> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_366, (Level_366::Needs()));

} // namespace game
