// Draw-through level Level_493.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Gives the draw-through base its row: a count of 1, a callback action and animation 1's length as
// delay.
class Level_493 final : public DrawThroughLevel<Level_493> {
public:
    static constexpr DrawRow kRow{.count = 1, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_493, (Level_493::Needs()));

} // namespace game
