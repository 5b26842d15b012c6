// Draw-through level Level_147.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Uses a draw-through count of 2 and the callback action, with a delay of animation 1's length.
class Level_147 final : public DrawThroughLevel<Level_147> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_147, (Level_147::Needs()));

} // namespace game
