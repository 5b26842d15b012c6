// Draw-through level Level_357.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets a draw-through level to a count of 2, using the callback action and a `kit::D(1)` delay.
class Level_357 final : public DrawThroughLevel<Level_357> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_357, (Level_357::Needs()));

} // namespace game
