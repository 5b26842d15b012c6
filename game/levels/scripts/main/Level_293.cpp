// X-ray level Level_293.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Fades the cover with `FadeOut` and ties the reveal to cue 0 through the base row.
class Level_293 final : public XRayLevel<Level_293> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_293, (Level_293::Needs()));

} // namespace game
