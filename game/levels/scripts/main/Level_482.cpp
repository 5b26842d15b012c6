// X-ray level Level_482.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Sets up the X-ray base with a cover that fades out and with all sounds.
class Level_482 final : public XRayLevel<Level_482> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_482, (Level_482::Needs()));

} // namespace game
