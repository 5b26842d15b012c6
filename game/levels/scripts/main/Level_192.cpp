// Scratch level Level_192.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs three quarters erased, and takes its delay from animation 1, so retiming that animation
// moves completion.
class Level_192 final : public ScratchLevel<Level_192> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_192, (Level_192::Needs()));

} // namespace game
