// Draw-through level Level_396.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures DrawThroughLevel with a count of three and no action, using animation 1's length as
// the delay.
class Level_396 final : public DrawThroughLevel<Level_396> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_396, (Level_396::Needs()));

} // namespace game
