// Draw-through level Level_537.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Takes a count of 4, the base class's completion callback and a delay equal to animation 1's
// length.
class Level_537 final : public DrawThroughLevel<Level_537> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_537, (Level_537::Needs()));

} // namespace game
