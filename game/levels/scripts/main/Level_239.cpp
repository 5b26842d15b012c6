// Scratch level Level_239.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets the scratch share to 0.75, three quarters, and answers success with `Act::All` after a
// delay of `kit::D(1)`.
class Level_239 final : public ScratchLevel<Level_239> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_239, (Level_239::Needs()));

} // namespace game
