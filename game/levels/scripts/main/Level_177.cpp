// Draw-through level Level_177.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Runs the All action for a draw-through count of 2, with a delay of animation 1's length.
class Level_177 final : public DrawThroughLevel<Level_177> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_177, (Level_177::Needs()));

} // namespace game
