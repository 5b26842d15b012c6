// Scratch level Level_137.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a scratched share of 0.7, then completes through the callback action, delayed by animation
// 1's length.
class Level_137 final : public ScratchLevel<Level_137> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_137, (Level_137::Needs()));

} // namespace game
