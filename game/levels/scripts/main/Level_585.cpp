// Draw-through level Level_585.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 3, the `None` action and a fixed 2 s delay.
class Level_585 final : public DrawThroughLevel<Level_585> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::None, .delay = kit::Sec(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_585, (Level_585::Needs()));

} // namespace game
