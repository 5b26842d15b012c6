// Scratch level Level_439.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// At a 0.75 share scratched the level completes with the All action, delayed by the length of
// animation 1.
class Level_439 final : public ScratchLevel<Level_439> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_439, (Level_439::Needs()));

} // namespace game
