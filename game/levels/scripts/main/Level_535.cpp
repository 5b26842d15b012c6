// Draw-through level Level_535.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 4; the delay follows animation 1's length and the completion callback
// is the inherited one.
class Level_535 final : public DrawThroughLevel<Level_535> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_535, (Level_535::Needs()));

} // namespace game
