// Draw-through level Level_470.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Gives the draw-through base a count of 2, no action and animation 1's length as delay, and opens
// with all sounds ahead of the hints.
class Level_470 final : public DrawThroughLevel<Level_470> {
public:
    static constexpr DrawRow kRow{.count = 2,
                                  .action = kit::Act::None,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::All(),
                                  .openingAt = kit::OpeningAt::BeforeHints};
};

QUIMBLY_REGISTER_LEVEL(Level_470, (Level_470::Needs()));

} // namespace game
