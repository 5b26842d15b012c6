// Draw-through level Level_278.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Declares a count of 2 and `Act::Callback`, with no override here, so the inherited success step
// is used.
class Level_278 final : public DrawThroughLevel<Level_278> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_278, (Level_278::Needs()));

} // namespace game
