// Draw-through level Level_514.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Uses a count of 4 and the inherited completion callback, with a delay that follows animation 1's
// length.
class Level_514 final : public DrawThroughLevel<Level_514> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_514, (Level_514::Needs()));

} // namespace game
