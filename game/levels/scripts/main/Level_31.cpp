// X-ray level Level_31.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Uses the `Fade` cover effect and cue 0, leaving the reveal itself to the base class.
class Level_31 final : public XRayLevel<Level_31> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::Fade, .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_31, (Level_31::Needs()));

} // namespace game
