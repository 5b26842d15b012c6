// Scratch level Level_57.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Configures a scratch level with a 0.7 share, cue 0 at the opening and a delay that follows the
// length of animation 1.
class Level_57 final : public ScratchLevel<Level_57> {
public:
    static constexpr ScratchRow kRow{.share = 0.7f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .opening = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_57, (Level_57::Needs()));

} // namespace game
