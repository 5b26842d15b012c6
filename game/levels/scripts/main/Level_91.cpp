// Scratch level Level_91.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Gives the scratch base a 0.8 share and animation 1's length as delay, with no action.
class Level_91 final : public ScratchLevel<Level_91> {
public:
    static constexpr ScratchRow kRow{.share = 0.8f, .delay = kit::D(1), .action = kit::Act::None};
};

QUIMBLY_REGISTER_LEVEL(Level_91, (Level_91::Needs()));

} // namespace game
