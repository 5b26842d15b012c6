// Draw-through level Level_484.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Gives the draw-through base its row: a count of 2, a callback action and animation 1's length as
// delay.
class Level_484 final : public DrawThroughLevel<Level_484> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_484, (Level_484::Needs()));

} // namespace game
