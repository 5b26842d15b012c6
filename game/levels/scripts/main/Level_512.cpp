// Draw-through level Level_512.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 3; the completion callback stays the base class's, with animation 1's
// length as delay.
class Level_512 final : public DrawThroughLevel<Level_512> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_512, (Level_512::Needs()));

} // namespace game
