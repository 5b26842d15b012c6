// Scratch level JB_1: cue 0 at the opening; after completion animation 2 loops once animation 1
// has played.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class JB_1 final : public ScratchLevel<JB_1> {
public:
    static constexpr ScratchRow kRow{.share = 0.7f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .opening = kit::Sound::Cue(0)};

protected:
    void DoOnCompleteAdditional() override {
        SwD(2, kit::D(1), kit::Loop::Yes);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(JB_1, (JB_1::Needs({.animationIndices = {2}})));

} // namespace game
