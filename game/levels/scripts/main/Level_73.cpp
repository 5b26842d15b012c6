// Custom-tap level Level_73: completes with animation 1's length from the press, while the
// animation starts 0.5 s later; cues 0 and 1.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_73 final : public SinglePressLevel<Level_73> {
public:
    static constexpr PressRow kRow{
        .switchAfter = 0.5f, .sound = kit::Sound::Cues({0, 1}), .republishesType = true};
};

QUIMBLY_REGISTER_LEVEL(Level_73, (Level_73::Needs()));

} // namespace game
