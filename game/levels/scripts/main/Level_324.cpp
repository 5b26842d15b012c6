// X-ray level Level_324.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Runs the shared X-ray flow with a cover that fades out and every cue as sound.
class Level_324 final : public XRayLevel<Level_324> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_324, (Level_324::Needs()));

} // namespace game
