// Touch-target level Level_353: animation 0 loops until the touch.
#include "game/levels/scripts/common/TouchTargetLevel.h"

namespace game {

class Level_353 final : public TouchTargetLevel<Level_353> {
public:
    static constexpr TouchRow kRow{.loopsWhileWaiting = true};
};

QUIMBLY_REGISTER_LEVEL(Level_353, (Level_353::Needs()));

} // namespace game
