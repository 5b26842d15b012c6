// Draw-through level Level_72.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Supplies only constants to the shared base: a count of 2, no action, and animation 1's length as
// delay.
class Level_72 final : public DrawThroughLevel<Level_72> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_72, (Level_72::Needs()));

} // namespace game
