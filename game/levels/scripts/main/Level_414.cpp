// Draw-through level Level_414.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// With a count of 2, the next-level panel comes after a wait as long as animation 1.
class Level_414 final : public DrawThroughLevel<Level_414> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_414, (Level_414::Needs()));

} // namespace game
