// X-ray level Level_151.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_151 final : public XRayLevel<Level_151> {
public:
    static constexpr XRayRow kRow{
        .cover = CoverFx::FadeOut, .opening = kit::Sound::Cue(0), .sound = kit::Sound::Cue(1)};

protected:
    /// One second on, every level sound stops, pending cues included.
    void Reveal() override { After(kit::Sec(1), &LevelBase::StopAllLevelAudio); }
};

QUIMBLY_REGISTER_LEVEL(Level_151, (Level_151::Needs()));

} // namespace game
