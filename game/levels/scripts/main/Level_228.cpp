// Scratch level Level_228.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs three quarters erased; the `All` action and a delay of animation 1's length do the rest.
class Level_228 final : public ScratchLevel<Level_228> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_228, (Level_228::Needs()));

} // namespace game
