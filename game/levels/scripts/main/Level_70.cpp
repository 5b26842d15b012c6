// Scratch level Level_70.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Configures ScratchLevel with a share of 0.9, a callback action and a fixed 2 s delay; cue 0 is
// the opening sound, cues 1 to 3 the later one.
class Level_70 final : public ScratchLevel<Level_70> {
public:
    static constexpr ScratchRow kRow{.share = 0.9f,
                                     .delay = kit::Sec(2),
                                     .action = kit::Act::Callback,
                                     .opening = kit::Sound::Cue(0),
                                     .sound = kit::Sound::Cues({1, 2, 3})};
};

QUIMBLY_REGISTER_LEVEL(Level_70, (Level_70::Needs()));

} // namespace game
