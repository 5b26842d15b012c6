// Scratch level Level_180.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Waits a fixed 3 s after a 0.7 share is scratched, whatever animation 1's length, with no
// completion action.
class Level_180 final : public ScratchLevel<Level_180> {
public:
    static constexpr ScratchRow kRow{.share = 0.7f, .delay = kit::Sec(3), .action = kit::Act::None};
};

QUIMBLY_REGISTER_LEVEL(Level_180, (Level_180::Needs()));

} // namespace game
