// Draw-through level Level_479.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets up the draw-through base with a count of 2, a callback action and a delay of animation 1's
// length.
class Level_479 final : public DrawThroughLevel<Level_479> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_479, (Level_479::Needs()));

} // namespace game
