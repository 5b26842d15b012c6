// Draw-through level Level_550.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 3 and a delay as long as animation 1.
class Level_550 final : public DrawThroughLevel<Level_550> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_550, (Level_550::Needs()));

} // namespace game
