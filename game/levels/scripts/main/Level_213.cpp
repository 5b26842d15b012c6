// Scratch level Level_213.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completes 0.7 s after animation 1's length: if that were 2 s, the delay would be 2.7 s.
class Level_213 final : public ScratchLevel<Level_213> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.75f, .delay = kit::D(1) + 0.7f, .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_213, (Level_213::Needs()));

} // namespace game
