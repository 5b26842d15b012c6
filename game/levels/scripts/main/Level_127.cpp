// Scratch level Level_127.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes at a scratched share of 0.9, with no completion action and a delay of animation 1's
// length.
class Level_127 final : public ScratchLevel<Level_127> {
public:
    static constexpr ScratchRow kRow{.share = 0.9f, .delay = kit::D(1), .action = kit::Act::None};
};

QUIMBLY_REGISTER_LEVEL(Level_127, (Level_127::Needs()));

} // namespace game
