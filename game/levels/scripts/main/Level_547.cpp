// Scratch level Level_547.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets up a scratch level through its row alone: share 0.85, animation 1's length as delay, action
// `All`.
class Level_547 final : public ScratchLevel<Level_547> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_547, (Level_547::Needs()));

} // namespace game
