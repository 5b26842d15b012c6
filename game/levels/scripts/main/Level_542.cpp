// Draw-through level Level_542.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Draws through a count of 4 with the cues in two pairs: 0 and 1 sound at the opening, ahead of
// the hints, and 2 and 3 at the completion, delayed by animation 1's length.
class Level_542 final : public DrawThroughLevel<Level_542> {
public:
    static constexpr DrawRow kRow{.count = 4,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cues({0, 1}),
                                  .openingAt = kit::OpeningAt::BeforeHints,
                                  .sound = kit::Sound::Cues({2, 3})};
};

QUIMBLY_REGISTER_LEVEL(Level_542, (Level_542::Needs()));

} // namespace game
