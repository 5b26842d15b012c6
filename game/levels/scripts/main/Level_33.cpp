// Scratch level Level_33.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes a scratch level at a share of 0.75, with every cue after `kit::D(1)`.
class Level_33 final : public ScratchLevel<Level_33> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_33, (Level_33::Needs()));

} // namespace game
