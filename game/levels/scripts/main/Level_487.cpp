// Draw-through level Level_487.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets up the draw-through base with a count of 4, a callback action and a delay of animation 1's
// length.
class Level_487 final : public DrawThroughLevel<Level_487> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_487, (Level_487::Needs()));

} // namespace game
