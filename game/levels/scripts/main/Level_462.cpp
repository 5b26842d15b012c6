// Draw-through level Level_462.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Gives the draw-through base its row: a count of 2, a callback action and animation 1's length as
// delay.
class Level_462 final : public DrawThroughLevel<Level_462> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_462, (Level_462::Needs()));

} // namespace game
