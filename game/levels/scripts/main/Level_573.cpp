// Draw-through level Level_573.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 4; changing animation 1's length also changes
// its delay.
class Level_573 final : public DrawThroughLevel<Level_573> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_573, (Level_573::Needs()));

} // namespace game
