// X-ray level Level_3.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Reveals through a `Fade` cover and selects the full set of cues with `Sound::All()`.
class Level_3 final : public XRayLevel<Level_3> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::Fade, .sound = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_3, (Level_3::Needs()));

} // namespace game
