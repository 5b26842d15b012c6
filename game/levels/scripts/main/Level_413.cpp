// Draw-through level Level_413.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// The delay before the next-level panel is animation 1's own length, not a fixed time; the count
// is 2.
class Level_413 final : public DrawThroughLevel<Level_413> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_413, (Level_413::Needs()));

} // namespace game
