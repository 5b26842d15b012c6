// Draw-through level Level_65.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures DrawThroughLevel with a count of 2, a callback action and a 2 s delay; cue 0 is the
// opening sound and cue 1 the later one.
class Level_65 final : public DrawThroughLevel<Level_65> {
public:
    static constexpr DrawRow kRow{.count = 2,
                                  .action = kit::Act::Callback,
                                  .delay = kit::Sec(2),
                                  .opening = kit::Sound::Cue(0),
                                  .sound = kit::Sound::Cue(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_65, (Level_65::Needs()));

} // namespace game
