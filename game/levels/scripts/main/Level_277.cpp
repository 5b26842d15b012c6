// X-ray level Level_277: revealing also switches off the objects of `coverMan` and `coverWoman`.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_277 final : public XRayLevel<Level_277> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::Fade,
                                  .sound = kit::Sound::None(),
                                  .furtherCovers = {"coverMan", "coverWoman"}};
};

QUIMBLY_REGISTER_LEVEL(Level_277, (Level_277::Needs()));

} // namespace game
