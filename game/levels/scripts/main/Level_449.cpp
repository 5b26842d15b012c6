// Scratch level Level_449.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Scratching a 0.75 share completes the level, with the All action waiting the length of animation
// 1.
class Level_449 final : public ScratchLevel<Level_449> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_449, (Level_449::Needs()));

} // namespace game
