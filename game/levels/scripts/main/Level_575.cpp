// Draw-through level Level_575.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Leaves all behaviour to the draw-through base, giving it a count of 3 and animation 1's length
// as delay.
class Level_575 final : public DrawThroughLevel<Level_575> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_575, (Level_575::Needs()));

} // namespace game
