// Draw-through level Level_442.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// A count of 1 is enough here, and the next-level panel waits the length of animation 1.
class Level_442 final : public DrawThroughLevel<Level_442> {
public:
    static constexpr DrawRow kRow{.count = 1, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_442, (Level_442::Needs()));

} // namespace game
