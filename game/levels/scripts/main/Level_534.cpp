// Draw-through level Level_534.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 4, with a fixed delay of 1 s that does not depend on any animation's
// length.
class Level_534 final : public DrawThroughLevel<Level_534> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::Sec(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_534, (Level_534::Needs()));

} // namespace game
