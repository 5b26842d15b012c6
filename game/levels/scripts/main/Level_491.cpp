// Draw-through level Level_491.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Gives the draw-through base its row: a count of 3, a callback action and animation 1's length as
// delay.
class Level_491 final : public DrawThroughLevel<Level_491> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_491, (Level_491::Needs()));

} // namespace game
