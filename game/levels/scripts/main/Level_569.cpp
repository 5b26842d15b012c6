// Draw-through level Level_569.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 2, no cues in the row and animation 1's length
// as delay.
class Level_569 final : public DrawThroughLevel<Level_569> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_569, (Level_569::Needs()));

} // namespace game
