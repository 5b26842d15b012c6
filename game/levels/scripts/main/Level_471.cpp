// Draw-through level Level_471.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Gives the draw-through base its row: a count of 2, a callback action and animation 1's length as
// delay.
class Level_471 final : public DrawThroughLevel<Level_471> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_471, (Level_471::Needs()));

} // namespace game
