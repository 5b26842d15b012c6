// Scratch level Level_101: cue 0 and the looping cue 1 at the opening; completion silences
// every level sound.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_101 final : public ScratchLevel<Level_101> {
public:
    static constexpr ScratchRow kRow{.share = 0.8f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .opening = kit::Sound::Cue(0)};

protected:
    void Setup() override { LoopCue(1, 10); }
    void DoOnCompleteAdditional() override {
        StopAllLevelAudio();
        StopLoop();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_101, (Level_101::Needs({.cueIndices = {1}})));

} // namespace game
