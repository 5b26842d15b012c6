// Scratch level Level_215.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Half the cover is enough here; completion then uses the `All` action after animation 1's length.
class Level_215 final : public ScratchLevel<Level_215> {
public:
    static constexpr ScratchRow kRow{.share = 0.5f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_215, (Level_215::Needs()));

} // namespace game
