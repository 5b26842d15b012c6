// Custom-tap level Level_362: two taps in order, cue 0 at each; completes 2 s after the second with
// animation 2.
#include "game/levels/scripts/common/TwoTapOrderLevel.h"

namespace game {

class Level_362 final : public TwoTapOrderLevel<Level_362> {
public:
    static constexpr TwoTapRow kRow{.pressSound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_362, (Level_362::Needs()));

} // namespace game
