// Scratch level Level_519.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Asks for a scratch share of 0.85; completion plays every cue and is delayed by animation 1's
// length.
class Level_519 final : public ScratchLevel<Level_519> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_519, (Level_519::Needs()));

} // namespace game
