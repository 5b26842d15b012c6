// Custom-tap level Level_21: one press; the tap stays on, cues 0 to 2.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_21 final : public SinglePressLevel<Level_21> {
public:
    static constexpr PressRow kRow{.sound = kit::Sound::Cues({0, 1, 2}), .disablesTap = false};
};

QUIMBLY_REGISTER_LEVEL(Level_21, (Level_21::Needs()));

} // namespace game
