// X-ray level Level_86.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Pairs a fade-out cover with every cue and leaves all behaviour to the shared X-ray base.
class Level_86 final : public XRayLevel<Level_86> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_86, (Level_86::Needs()));

} // namespace game
