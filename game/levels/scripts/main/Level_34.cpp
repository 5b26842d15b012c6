// Draw-through level Level_34.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets a draw-through level to a count of 2 and a `kit::D(1)` delay, with no success action.
class Level_34 final : public DrawThroughLevel<Level_34> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_34, (Level_34::Needs()));

} // namespace game
