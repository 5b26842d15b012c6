// Draw-through level Level_74.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Holds a row with count 2, no action and a delay lasting as long as animation 1.
class Level_74 final : public DrawThroughLevel<Level_74> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_74, (Level_74::Needs()));

} // namespace game
