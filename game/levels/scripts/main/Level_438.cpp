// Two-part erase level Level_438: each cover has its own eraser; erasing both completes.
#include "game/levels/scripts/common/PartScratchLevel.h"

namespace game {

class Level_438 final : public PartScratchLevel<Level_438> {
public:
    static constexpr PartScratchRow kRow{.share = 0.8f,
                                         .parts = {{{"Eraser0", "Cover0"}, {"Eraser1", "Cover1"}}}};
};

QUIMBLY_REGISTER_LEVEL(Level_438, (Level_438::Needs()));

} // namespace game
