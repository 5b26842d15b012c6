// Single-tap level Level_39.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// Sets up SingleTapLevel by data alone, with the Callback action and animation 1's length as
// delay.
class Level_39 final : public SingleTapLevel<Level_39> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_39, (Level_39::Needs()));

} // namespace game
