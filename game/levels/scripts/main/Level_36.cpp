// Scratch level Level_36.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes a scratch level at a share of 0.75, with the callback action and a `kit::D(1)` delay.
class Level_36 final : public ScratchLevel<Level_36> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.75f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_36, (Level_36::Needs()));

} // namespace game
