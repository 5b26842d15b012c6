// Scratch level Level_480.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Gives the scratch base its row: a share of 0.75, animation 1's length as delay and action All.
class Level_480 final : public ScratchLevel<Level_480> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_480, (Level_480::Needs()));

} // namespace game
