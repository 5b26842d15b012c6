// X-ray level Level_32.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

// Runs the X-ray flow with no cover effect and every cue.
class Level_32 final : public XRayLevel<Level_32> {
public:
    // `kit::D(1)` must exceed 4 to leave a positive delay.
    static constexpr XRayRow kRow{
        .delay = kit::D(1) - 4, .cover = CoverFx::None, .sound = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_32, (Level_32::Needs()));

} // namespace game
