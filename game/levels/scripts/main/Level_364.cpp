// Scratch level Level_364.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets the scratch flow to a share of 0.5, the callback action and a 2 s delay.
class Level_364 final : public ScratchLevel<Level_364> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_364, (Level_364::Needs()));

} // namespace game
