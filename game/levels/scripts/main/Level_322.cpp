// Scratch level Level_322.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes a scratch level at a share of 0.75, playing every cue, with `kit::D(1)` as delay.
class Level_322 final : public ScratchLevel<Level_322> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_322, (Level_322::Needs()));

} // namespace game
