// Scratch level Level_318.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes a scratch level at a share of 0.75, with every cue and a `kit::D(1)` delay.
class Level_318 final : public ScratchLevel<Level_318> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_318, (Level_318::Needs()));

} // namespace game
