// Scratch level Level_516.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets the scratch share to 0.95, so little may remain; every cue plays, and animation 1's length
// is the delay.
class Level_516 final : public ScratchLevel<Level_516> {
public:
    static constexpr ScratchRow kRow{.share = 0.95f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_516, (Level_516::Needs()));

} // namespace game
