// Draw-through level Level_457.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets up the draw-through base with a count of 2, a callback action and a delay of animation 1's
// length.
class Level_457 final : public DrawThroughLevel<Level_457> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_457, (Level_457::Needs()));

} // namespace game
