// Scratch level Level_90.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Gives the scratch base a 0.6 share, animation 1's length as delay, and the callback action,
// overriding nothing.
class Level_90 final : public ScratchLevel<Level_90> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.6f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_90, (Level_90::Needs()));

} // namespace game
