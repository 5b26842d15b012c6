// Draw-through level Level_138.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Uses a draw-through count of 3, no completion action and a delay as long as animation 1.
class Level_138 final : public DrawThroughLevel<Level_138> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_138, (Level_138::Needs()));

} // namespace game
