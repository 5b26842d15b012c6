// Draw-through level Level_411.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// A draw-through with a count of 2, whose next-level panel waits for the length of animation 1.
class Level_411 final : public DrawThroughLevel<Level_411> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_411, (Level_411::Needs()));

} // namespace game
