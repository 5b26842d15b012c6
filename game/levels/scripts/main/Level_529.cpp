// Draw-through level Level_529.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 3, leaves completion to the inherited callback and delays it by
// animation 1's length.
class Level_529 final : public DrawThroughLevel<Level_529> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_529, (Level_529::Needs()));

} // namespace game
