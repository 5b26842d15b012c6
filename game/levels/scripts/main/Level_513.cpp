// Draw-through level Level_513.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 4, keeping the inherited completion callback and taking its delay from
// animation 1's length.
class Level_513 final : public DrawThroughLevel<Level_513> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_513, (Level_513::Needs()));

} // namespace game
