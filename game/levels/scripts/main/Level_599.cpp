// Scratch level Level_599.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Gives the shared scratch level one row: share 0.85, a delay of one second, action All.
class Level_599 final : public ScratchLevel<Level_599> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::Sec(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_599, (Level_599::Needs()));

} // namespace game
