// Draw-through level Level_522.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 2 with no override of the completion callback; animation 1's length
// sets the delay.
class Level_522 final : public DrawThroughLevel<Level_522> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_522, (Level_522::Needs()));

} // namespace game
