// Scratch level Level_598.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets up the shared scratch level: share 0.85, a fixed one-second delay, action All.
class Level_598 final : public ScratchLevel<Level_598> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::Sec(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_598, (Level_598::Needs()));

} // namespace game
