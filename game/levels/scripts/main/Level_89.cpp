// Custom-tap level Level_89: completes with animation 1's length from the press, while the
// animation starts 0.5 s later; every cue.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_89 final : public SinglePressLevel<Level_89> {
public:
    static constexpr PressRow kRow{.switchAfter = 0.5f, .republishesType = true};
};

QUIMBLY_REGISTER_LEVEL(Level_89, (Level_89::Needs()));

} // namespace game
