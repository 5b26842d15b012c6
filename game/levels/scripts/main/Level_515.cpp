// Draw-through level Level_515.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Needs a count of just 2; the inherited callback handles completion, delayed by the length of
// animation 1.
class Level_515 final : public DrawThroughLevel<Level_515> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_515, (Level_515::Needs()));

} // namespace game
