// Scratch level Level_68: the completion plays cue 0 twice, 20 and 40 frames on.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_68 final : public ScratchLevel<Level_68> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.8f, .delay = kit::Sec(2), .action = kit::Act::Callback};

protected:
    void DoOnCompleteAdditional() override {
        PlayLevelAudioManually(0, 20);
        PlayLevelAudioManually(0, 40);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_68, (Level_68::Needs({.cueIndices = {0}})));

} // namespace game
