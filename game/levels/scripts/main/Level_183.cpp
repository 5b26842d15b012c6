// Scratch level Level_183.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a 0.7 share erased, then waits a fixed two seconds rather than an animation's length.
class Level_183 final : public ScratchLevel<Level_183> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_183, (Level_183::Needs()));

} // namespace game
