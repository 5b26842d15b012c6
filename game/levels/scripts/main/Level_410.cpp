// Draw-through level Level_410.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Cue 0 opens the level ahead of the hints and cue 1 is the row's own sound; the next-level panel
// waits the length of animation 1, so it follows any change to that animation.
class Level_410 final : public DrawThroughLevel<Level_410> {
public:
    static constexpr DrawRow kRow{.count = 2,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cue(0),
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .sound = kit::Sound::Cue(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_410, (Level_410::Needs()));

} // namespace game
