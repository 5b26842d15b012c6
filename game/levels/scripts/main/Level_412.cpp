// Draw-through level Level_412.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// A count of 2 finishes the drawing, and the panel delay is taken from animation 1's length.
class Level_412 final : public DrawThroughLevel<Level_412> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_412, (Level_412::Needs()));

} // namespace game
