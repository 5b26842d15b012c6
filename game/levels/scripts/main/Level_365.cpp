// Scratch level Level_365.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Configures a scratch level with a share of 0.5, the callback action and a 2 s delay.
class Level_365 final : public ScratchLevel<Level_365> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_365, (Level_365::Needs()));

} // namespace game
