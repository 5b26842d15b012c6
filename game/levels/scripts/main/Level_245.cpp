// Draw-through level Level_245.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Uses a count of 2 and a silent success, with the delay taken from `kit::D(1)`, not fixed
// seconds.
class Level_245 final : public DrawThroughLevel<Level_245> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_245, (Level_245::Needs()));

} // namespace game
