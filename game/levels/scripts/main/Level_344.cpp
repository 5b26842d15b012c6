// X-ray level Level_344: revealing also switches off the objects of `Cover2` and `Cover3`.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_344 final : public XRayLevel<Level_344> {
public:
    static constexpr XRayRow kRow{
        .cover = CoverFx::Fade, .sound = kit::Sound::None(), .furtherCovers = {"Cover2", "Cover3"}};
};

QUIMBLY_REGISTER_LEVEL(Level_344, (Level_344::Needs()));

} // namespace game
