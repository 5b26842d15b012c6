// Scratch level Level_130: the cover shows only inside sprite masks, at sorting order 2.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_130 final : public ScratchLevel<Level_130> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.6f, .delay = kit::D(1), .action = kit::Act::Callback, .coverMaskOrder = 2};
};

QUIMBLY_REGISTER_LEVEL(Level_130, (Level_130::Needs()));

} // namespace game
