// X-ray level Level_75: revealing also switches off the `Bear` object.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_75 final : public XRayLevel<Level_75> {
public:
    static constexpr XRayRow kRow{
        .cover = CoverFx::FadeOut, .sound = kit::Sound::Cue(0), .furtherCovers = {"Bear"}};
};

QUIMBLY_REGISTER_LEVEL(Level_75, (Level_75::Needs()));

} // namespace game
