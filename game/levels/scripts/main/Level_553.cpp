// Scratch level Level_553.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Runs on the shared scratch base with no overrides; the row's 0.85 share and `All` action set it
// apart.
class Level_553 final : public ScratchLevel<Level_553> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_553, (Level_553::Needs()));

} // namespace game
