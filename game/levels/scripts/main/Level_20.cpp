// Single-tap level Level_20.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// One tap finishes through the `Callback` action, which is not overridden here, after animation
// 1's length.
class Level_20 final : public SingleTapLevel<Level_20> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_20, (Level_20::Needs()));

} // namespace game
