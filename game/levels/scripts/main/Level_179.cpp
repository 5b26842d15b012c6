// Draw-through level Level_179.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Uses a draw-through count of 2, and times the All action's completion by the length of animation
// 1.
class Level_179 final : public DrawThroughLevel<Level_179> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_179, (Level_179::Needs()));

} // namespace game
