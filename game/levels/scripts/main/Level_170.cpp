// Scratch level Level_170.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a scratched share of 0.6 before the callback action, with a delay as long as animation 1.
class Level_170 final : public ScratchLevel<Level_170> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.6f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_170, (Level_170::Needs()));

} // namespace game
