// Two-part erase level Level_490: each cover has its own eraser; erasing both completes, and
// animation 2 follows the success animation.
#include "game/levels/scripts/common/PartScratchLevel.h"

namespace game {

class Level_490 final : public PartScratchLevel<Level_490> {
public:
    static constexpr PartScratchRow kRow{
        .share = 0.8f, .parts = {{{"Eraser0", "Cover0"}, {"Eraser1", "Cover1"}}}, .thenNext = true};
};

QUIMBLY_REGISTER_LEVEL(Level_490, (Level_490::Needs()));

} // namespace game
