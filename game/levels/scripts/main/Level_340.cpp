// Scratch level Level_340.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Configures the scratch flow with a share of 0.5, a 2 s delay and the callback action.
class Level_340 final : public ScratchLevel<Level_340> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_340, (Level_340::Needs()));

} // namespace game
