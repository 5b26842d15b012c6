// X-ray level Level_448.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// The x-ray row makes the cover fade out and plays all the cues as its sound.
class Level_448 final : public XRayLevel<Level_448> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_448, (Level_448::Needs()));

} // namespace game
