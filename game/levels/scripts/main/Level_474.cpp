// Draw-through level Level_474.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Gives the draw-through base its row: a count of 3, a callback action and animation 1's length as
// delay.
class Level_474 final : public DrawThroughLevel<Level_474> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_474, (Level_474::Needs()));

} // namespace game
