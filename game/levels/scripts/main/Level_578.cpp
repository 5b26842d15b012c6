// Draw-through level Level_578.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Feeds the draw-through base a count of 3, the `Callback` action and a delay matching animation
// 1.
class Level_578 final : public DrawThroughLevel<Level_578> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_578, (Level_578::Needs()));

} // namespace game
