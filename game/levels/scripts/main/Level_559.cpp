// Draw-through level Level_559.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 5 and a shortened delay.
class Level_559 final : public DrawThroughLevel<Level_559> {
public:
    // A 3 s animation 1 gives a 2 s delay.
    static constexpr DrawRow kRow{
        .count = 5, .action = kit::Act::Callback, .delay = kit::D(1) - 1.f};
};

QUIMBLY_REGISTER_LEVEL(Level_559, (Level_559::Needs()));

} // namespace game
