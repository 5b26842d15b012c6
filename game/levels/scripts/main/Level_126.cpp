// X-ray level Level_126.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Clears the X-ray cover with the FadeOut effect and uses cue 0 as the level's sound.
class Level_126 final : public XRayLevel<Level_126> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_126, (Level_126::Needs()));

} // namespace game
