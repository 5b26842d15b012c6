// Scratch level Level_384.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Pairs a 0.5 share with the Callback action and a fixed delay of two seconds, through data alone.
class Level_384 final : public ScratchLevel<Level_384> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_384, (Level_384::Needs()));

} // namespace game
