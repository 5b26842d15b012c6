// X-ray level Level_316.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Runs the shared X-ray flow with a cover that fades out and cue 0 as its sound.
class Level_316 final : public XRayLevel<Level_316> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_316, (Level_316::Needs()));

} // namespace game
