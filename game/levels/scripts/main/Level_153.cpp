// X-ray level Level_153.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Applies the Fade effect to the X-ray cover, with cue 0 as the level's sound.
class Level_153 final : public XRayLevel<Level_153> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::Fade, .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_153, (Level_153::Needs()));

} // namespace game
