// Draw-through level Level_145.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Completes two seconds short of animation 1's length: a 5 s animation would give a 3 s delay.
class Level_145 final : public DrawThroughLevel<Level_145> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1) - 2};
};

QUIMBLY_REGISTER_LEVEL(Level_145, (Level_145::Needs()));

} // namespace game
