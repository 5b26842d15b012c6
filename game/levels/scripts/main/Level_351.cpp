// Draw-through level Level_351.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets a draw-through level to a count of 2, with every cue and a `kit::D(1)` delay.
class Level_351 final : public DrawThroughLevel<Level_351> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_351, (Level_351::Needs()));

} // namespace game
