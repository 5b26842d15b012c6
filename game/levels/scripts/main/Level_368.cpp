// Scratch level Level_368.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Tunes ScratchLevel by data alone: a share of 0.5, then the Callback action with kit::D(1) as
// delay.
class Level_368 final : public ScratchLevel<Level_368> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_368, (Level_368::Needs()));

} // namespace game
