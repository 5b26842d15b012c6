// Draw-through level Level_562.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 2, one cue for the opening and another for the
// row's later sound.
class Level_562 final : public DrawThroughLevel<Level_562> {
public:
    // Cue 0 is placed before the hints; cue 1 is kept apart from it.
    static constexpr DrawRow kRow{.count = 2,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cue(0),
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .sound = kit::Sound::Cue(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_562, (Level_562::Needs()));

} // namespace game
