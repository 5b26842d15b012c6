// Scratch level Level_166.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes with the All action at a scratched share of 0.75, delayed by animation 1's length.
class Level_166 final : public ScratchLevel<Level_166> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_166, (Level_166::Needs()));

} // namespace game
