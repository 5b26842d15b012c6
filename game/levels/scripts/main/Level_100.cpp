// Scratch level Level_100.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Takes its behaviour from the base, with a share of 0.7, a D(1) delay and the Callback action.
class Level_100 final : public ScratchLevel<Level_100> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_100, (Level_100::Needs()));

} // namespace game
