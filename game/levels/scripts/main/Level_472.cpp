// Draw-through level Level_472.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Splits its cues in the draw-through row: cue 0 opens the level ahead of the hints, and cue 1 is
// the row's own sound, with a count of 1.
class Level_472 final : public DrawThroughLevel<Level_472> {
public:
    static constexpr DrawRow kRow{.count = 1,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cue(0),
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .sound = kit::Sound::Cue(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_472, (Level_472::Needs()));

} // namespace game
