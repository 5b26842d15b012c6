// Scratch level Level_380.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Tunes ScratchLevel with a 0.5 share and a fixed two-second delay, not one taken from an
// animation's length.
class Level_380 final : public ScratchLevel<Level_380> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_380, (Level_380::Needs()));

} // namespace game
