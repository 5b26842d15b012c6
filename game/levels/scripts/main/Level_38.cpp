// Draw-through level Level_38.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Needs no override: the row asks for a count of two, no action, and kit::D(1) as the delay.
class Level_38 final : public DrawThroughLevel<Level_38> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_38, (Level_38::Needs()));

} // namespace game
