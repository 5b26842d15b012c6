// Custom-tap level Level_389: two taps in order; `tap2` answers only once animation 1 has played.
#include "game/levels/scripts/common/TwoTapOrderLevel.h"

namespace game {

class Level_389 final : public TwoTapOrderLevel<Level_389> {
public:
    static constexpr TwoTapRow kRow{.pressSound = kit::Sound::Cue(0), .secondTapAfter = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_389, (Level_389::Needs()));

} // namespace game
