// Scratch level Level_394.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Asks for a larger share than half, 0.75, before the Callback action, with kit::D(1) as delay.
class Level_394 final : public ScratchLevel<Level_394> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.75f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_394, (Level_394::Needs()));

} // namespace game
