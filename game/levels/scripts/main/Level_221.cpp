// Scratch level Level_221.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a 0.65 share erased, then completes through the `All` action after animation 1's length.
class Level_221 final : public ScratchLevel<Level_221> {
public:
    static constexpr ScratchRow kRow{.share = 0.65f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_221, (Level_221::Needs()));

} // namespace game
