// Draw-through level Level_539.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 5, with cue 0 at the opening, ahead of the hints, and cue 1 kept for
// the completion, whose delay is animation 1's length.
class Level_539 final : public DrawThroughLevel<Level_539> {
public:
    static constexpr DrawRow kRow{.count = 5,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cue(0),
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .sound = kit::Sound::Cue(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_539, (Level_539::Needs()));

} // namespace game
