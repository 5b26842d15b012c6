// Scratch level Level_214.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a 0.75 share erased; the delay follows animation 1's length instead of a fixed number of
// seconds.
class Level_214 final : public ScratchLevel<Level_214> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_214, (Level_214::Needs()));

} // namespace game
