// Draw-through level Level_234.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Hands the draw-through base a fixed row: a count of 2, a one-second delay and a success that
// plays nothing.
class Level_234 final : public DrawThroughLevel<Level_234> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::Sec(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_234, (Level_234::Needs()));

} // namespace game
