// Scratch level Level_144.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Runs the callback action once a 0.8 share is scratched, and takes its delay from animation 1's
// length.
class Level_144 final : public ScratchLevel<Level_144> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.8f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_144, (Level_144::Needs()));

} // namespace game
