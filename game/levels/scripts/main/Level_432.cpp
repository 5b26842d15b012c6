// Draw-through level Level_432.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// The row asks for a count of 2 and ties the panel's delay to the length of animation 1.
class Level_432 final : public DrawThroughLevel<Level_432> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_432, (Level_432::Needs()));

} // namespace game
