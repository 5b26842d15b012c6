// Three-part erase level Level_444: each cover has its own eraser; erasing all three completes,
// and animation 2 follows the success animation.
#include "game/levels/scripts/common/PartScratchLevel.h"

namespace game {

class Level_444 final : public PartScratchLevel<Level_444> {
public:
    static constexpr PartScratchRow kRow{
        .share = 0.75f,
        .parts = {{{"Eraser0", "Cover1"}, {"Eraser1", "Cover2"}, {"Eraser2", "Cover3"}}},
        .thenNext = true};
};

QUIMBLY_REGISTER_LEVEL(Level_444, (Level_444::Needs()));

} // namespace game
