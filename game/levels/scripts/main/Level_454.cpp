// Custom-tap level Level_454: two taps in order; `tap2` answers once animation 1 has played and
// completes with cue 0.
#include "game/levels/scripts/common/TwoTapOrderLevel.h"

namespace game {

class Level_454 final : public TwoTapOrderLevel<Level_454> {
public:
    static constexpr TwoTapRow kRow{.completionSound = kit::Sound::Cue(0),
                                    .secondTapAfter = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_454, (Level_454::Needs()));

} // namespace game
