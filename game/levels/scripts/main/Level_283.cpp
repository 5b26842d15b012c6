// Draw-through level Level_283.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Leaves success to the inherited callback, since nothing is overridden; the row sets a count of 2
// and its delay.
class Level_283 final : public DrawThroughLevel<Level_283> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_283, (Level_283::Needs()));

} // namespace game
