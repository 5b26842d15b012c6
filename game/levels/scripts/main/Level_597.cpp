// Scratch level Level_597.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets up the shared scratch level: share 0.85, a delay of animation 1's length, action All.
class Level_597 final : public ScratchLevel<Level_597> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_597, (Level_597::Needs()));

} // namespace game
