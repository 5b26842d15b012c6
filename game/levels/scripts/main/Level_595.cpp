// Scratch level Level_595.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Gives the shared scratch level one row: share 0.85, animation 1's length as delay, action All.
class Level_595 final : public ScratchLevel<Level_595> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_595, (Level_595::Needs()));

} // namespace game
