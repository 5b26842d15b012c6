// Single-tap level Level_1.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// Leaves the whole tap to its base, giving only a D(1) delay and the Callback action.
class Level_1 final : public SingleTapLevel<Level_1> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_1, (Level_1::Needs()));

} // namespace game
