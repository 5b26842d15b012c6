// Scratch level Level_338.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes a scratch level at a share of 0.5, with the callback action and a 2 s delay.
class Level_338 final : public ScratchLevel<Level_338> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_338, (Level_338::Needs()));

} // namespace game
