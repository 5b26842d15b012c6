// Draw-through level Level_359.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures the draw-through flow with a count of 2, the callback action and a `kit::D(1)` delay.
class Level_359 final : public DrawThroughLevel<Level_359> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_359, (Level_359::Needs()));

} // namespace game
