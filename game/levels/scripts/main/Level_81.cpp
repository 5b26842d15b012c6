// X-ray level Level_81: the next-level panel 2 s after the lens finds its target; the reveal
// writes a debug line.
#include "framework/log/DebugLine.h"
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_81 final : public XRayLevel<Level_81> {
public:
    static constexpr XRayRow kRow{
        .delay = kit::Sec(2), .cover = CoverFx::Fade, .sound = kit::Sound::Cue(0)};

protected:
    void Reveal() override { framework::DebugLine::Log("tag", "aloooo"); }
};

QUIMBLY_REGISTER_LEVEL(Level_81, (Level_81::Needs()));

} // namespace game
