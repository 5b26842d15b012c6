// Custom-tap level Level_63: cue 0 loops from the start; the press plays cues 1 to 3 and stops
// every level sound 0.5 s later.
#include "game/levels/scripts/common/SinglePressLevel.h"

namespace game {

class Level_63 final : public SinglePressLevel<Level_63> {
public:
    static constexpr std::string_view kTapField = "Tap_0";
    static constexpr PressRow kRow{.delay = kit::Sec(2), .sound = kit::Sound::Cues({1, 2, 3})};

protected:
    void Setup() override { PlayLevelAudio(0, true, 0.f); }
    void AfterPress() override {
        Later(kit::Sec(0.5f), [this] { StopAllLevelAudio(); });
    }
};

QUIMBLY_REGISTER_LEVEL(Level_63, (Level_63::Needs({.cueIndices = {0}})));

} // namespace game
