// Scratch level Level_134.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes through the callback action at a scratched share of 0.7, with a delay of animation 1's
// length.
class Level_134 final : public ScratchLevel<Level_134> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_134, (Level_134::Needs()));

} // namespace game
