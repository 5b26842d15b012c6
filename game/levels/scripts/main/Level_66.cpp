// Draw-through level Level_66.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures DrawThroughLevel with a count of 2, a callback action and a 2 s delay, naming no
// sounds.
class Level_66 final : public DrawThroughLevel<Level_66> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::Sec(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_66, (Level_66::Needs()));

} // namespace game
