// Draw-through level Level_287.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Relies on the base class for its success step, giving it a count of 2 and a `kit::D(1)` delay.
class Level_287 final : public DrawThroughLevel<Level_287> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_287, (Level_287::Needs()));

} // namespace game
