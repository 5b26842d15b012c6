// Scratch level Level_440.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Half the cover scratched completes the level, and the All action follows after the length of
// animation 1.
class Level_440 final : public ScratchLevel<Level_440> {
public:
    static constexpr ScratchRow kRow{.share = 0.5f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_440, (Level_440::Needs()));

} // namespace game
