// Scratch level Level_219: the opening moves on from its first animation once it has played and
// plays cues 0 and 1; completion plays cues 2 and 3 and shows animation 2, then 3.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_219 final : public ScratchLevel<Level_219> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .opening = kit::Sound::Cues({0, 1}),
                                     .sound = kit::Sound::Cues({2, 3})};

protected:
    void Setup() override { Next(kit::Loop::Yes); }
    void DoOnCompleteAdditional() override {
        ScratchLevel::DoOnCompleteAdditional();
        Sw(2);
        Next(kit::Loop::Yes);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_219, (Level_219::Needs({.animationIndices = {2, 3}})));

} // namespace game
