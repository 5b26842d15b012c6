// X-ray level Level_329.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Runs the shared X-ray flow with the `Fade` cover effect and cue 0 as its sound.
class Level_329 final : public XRayLevel<Level_329> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::Fade, .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_329, (Level_329::Needs()));

} // namespace game
