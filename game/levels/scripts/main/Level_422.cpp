// Scratch level Level_422: cues 0 to 2 at the completion; once the success animation has
// played, cue 3 and animation 2.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_422 final : public ScratchLevel<Level_422> {
public:
    static constexpr ScratchRow kRow{.share = 0.5f,
                                     .delay = kit::Sec(2),
                                     .action = kit::Act::Callback,
                                     .sound = kit::Sound::Cues({0, 1, 2})};

protected:
    void DoOnCompleteAdditional() override {
        ScratchLevel::DoOnCompleteAdditional();
        After(kit::D(1), &Level_422::Finale);
    }

private:
    void Finale() {
        Cue(3);
        Sw(2);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_422, (Level_422::Needs({.animationIndices = {2}, .cueIndices = {3}})));

} // namespace game
