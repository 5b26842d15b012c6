// Scratch level Level_543.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets the scratch share to 0.85; every cue plays at completion, and the delay is animation 1's
// length.
class Level_543 final : public ScratchLevel<Level_543> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_543, (Level_543::Needs()));

} // namespace game
