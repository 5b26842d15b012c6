// Scratch level Level_175.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a scratched share of 0.75, then runs the All action with animation 1's length as the
// delay.
class Level_175 final : public ScratchLevel<Level_175> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_175, (Level_175::Needs()));

} // namespace game
