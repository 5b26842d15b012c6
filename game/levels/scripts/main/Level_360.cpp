// Scratch level Level_360.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes a scratch level at a share of 0.5, using a 2 s delay and the callback action.
class Level_360 final : public ScratchLevel<Level_360> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_360, (Level_360::Needs()));

} // namespace game
