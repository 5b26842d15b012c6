// Custom-tap level Level_105: animation 1 at the press, every cue 0.5 s later.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_105 final : public SinglePressLevel<Level_105> {
public:
    static constexpr PressRow kRow{.soundAfter = 0.5f};
};

QUIMBLY_REGISTER_LEVEL(Level_105, (Level_105::Needs()));

} // namespace game
