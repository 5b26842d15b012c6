// Custom-tap level Level_133: completes at the press; animation 1 0.5 s later, so the delay adds
// it.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_133 final : public SinglePressLevel<Level_133> {
public:
    static constexpr PressRow kRow{.switchAfter = 0.5f, .delay = kit::D(1) + 0.5f};
};

QUIMBLY_REGISTER_LEVEL(Level_133, (Level_133::Needs()));

} // namespace game
