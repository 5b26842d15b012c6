// Draw-through level Level_332.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures the draw-through flow with a count of 2, a `kit::D(1)` delay and the callback action.
class Level_332 final : public DrawThroughLevel<Level_332> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_332, (Level_332::Needs()));

} // namespace game
