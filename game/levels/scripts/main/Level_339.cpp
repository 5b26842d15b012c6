// X-ray level Level_339.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Runs the shared X-ray flow, fading the cover out and using every cue as its sound.
class Level_339 final : public XRayLevel<Level_339> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_339, (Level_339::Needs()));

} // namespace game
