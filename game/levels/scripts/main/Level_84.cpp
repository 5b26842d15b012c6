// X-ray level Level_84: the next-level panel 2 s after the lens finds its target.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_84 final : public XRayLevel<Level_84> {
public:
    static constexpr XRayRow kRow{.delay = kit::Sec(2), .cover = CoverFx::Fade};
};

QUIMBLY_REGISTER_LEVEL(Level_84, (Level_84::Needs()));

} // namespace game
