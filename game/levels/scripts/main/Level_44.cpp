// Scratch level Level_44.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// A share of 0.4 is enough to complete; the next-level panel then waits out animation 1's length.
class Level_44 final : public ScratchLevel<Level_44> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.4f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_44, (Level_44::Needs()));

} // namespace game
