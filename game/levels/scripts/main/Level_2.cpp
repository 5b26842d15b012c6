// Scratch level Level_2.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs three quarters erased, then completes through the `All` action after the length of
// animation 1.
class Level_2 final : public ScratchLevel<Level_2> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_2, (Level_2::Needs()));

} // namespace game
