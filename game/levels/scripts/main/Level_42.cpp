// Scratch level Level_42.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completion comes at a 0.75 share scratched, and the next-level panel then waits the length of
// animation 1.
class Level_42 final : public ScratchLevel<Level_42> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.75f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_42, (Level_42::Needs()));

} // namespace game
