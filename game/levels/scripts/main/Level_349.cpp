// Scratch level Level_349.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes a scratch level at a share of 0.75, with every cue and a fixed 1 s delay.
class Level_349 final : public ScratchLevel<Level_349> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::Sec(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_349, (Level_349::Needs()));

} // namespace game
