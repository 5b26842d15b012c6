// Scratch level Level_128: the cover shows only inside sprite masks, at sorting order 1.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_128 final : public ScratchLevel<Level_128> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.4f, .delay = kit::D(1), .action = kit::Act::Callback, .coverMaskOrder = 1};
};

QUIMBLY_REGISTER_LEVEL(Level_128, (Level_128::Needs()));

} // namespace game
