// Single-tap level Level_30.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// Waits for one tap, then leaves the outcome to the inherited callback after `kit::D(1)`.
class Level_30 final : public SingleTapLevel<Level_30> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_30, (Level_30::Needs()));

} // namespace game
