// Draw-through level Level_460.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets up the draw-through base with a count of 1, a callback action and a delay of animation 1's
// length.
class Level_460 final : public DrawThroughLevel<Level_460> {
public:
    static constexpr DrawRow kRow{.count = 1, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_460, (Level_460::Needs()));

} // namespace game
