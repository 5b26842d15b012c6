// Draw-through level Level_526.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 2 and splits the cues between two moments: cue 0 belongs to the
// opening, ahead of the hints, and cues 1 and 2 to the completion, delayed by animation 1's
// length.
class Level_526 final : public DrawThroughLevel<Level_526> {
public:
    static constexpr DrawRow kRow{.count = 2,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cue(0),
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .sound = kit::Sound::Cues({1, 2})};
};

QUIMBLY_REGISTER_LEVEL(Level_526, (Level_526::Needs()));

} // namespace game
