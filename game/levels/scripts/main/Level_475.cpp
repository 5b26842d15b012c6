// Draw-through level Level_475.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets up the draw-through base with a count of 3, a callback action and a delay of animation 1's
// length.
class Level_475 final : public DrawThroughLevel<Level_475> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_475, (Level_475::Needs()));

} // namespace game
