// X-ray level Level_151.
#include "game/levels/scripts/common/XRayLevel.h"

namespace game {

class Level_151 final : public XRayLevel<Level_151> {
public:
    static constexpr XRayRow kRow{.cover = CoverFx::FadeOut, .sound = kit::Sound::Cue(1)};

protected:
    void Setup() override { Cue(0); }
    /// One second on, every level sound stops, pending cues included.
    void Reveal() override { After(kit::Sec(1), &LevelBase::StopAllLevelAudio); }
};

QUIMBLY_REGISTER_LEVEL(Level_151, (Level_151::Needs({.cueIndices = {0}})));

} // namespace game
