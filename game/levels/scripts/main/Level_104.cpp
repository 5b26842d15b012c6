// Custom-tap level Level_104: completes at the press; animation 1 and every cue 0.5 s later.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_104 final : public SinglePressLevel<Level_104> {
public:
    static constexpr PressRow kRow{.switchAfter = 0.5f, .soundAfter = 0.5f};
};

QUIMBLY_REGISTER_LEVEL(Level_104, (Level_104::Needs()));

} // namespace game
