// Draw-through level Level_274.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Combines a count of 2 with `Act::All`, and takes its delay from `kit::D(1)` instead of fixed
// seconds.
class Level_274 final : public DrawThroughLevel<Level_274> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_274, (Level_274::Needs()));

} // namespace game
