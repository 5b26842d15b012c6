// Scratch level Level_71.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Configures ScratchLevel with a share of 0.8 and cue 0; the delay follows the length of animation
// 1 instead of a fixed time.
class Level_71 final : public ScratchLevel<Level_71> {
public:
    static constexpr ScratchRow kRow{.share = 0.8f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_71, (Level_71::Needs()));

} // namespace game
