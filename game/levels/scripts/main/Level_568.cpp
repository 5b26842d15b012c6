// Scratch level Level_568.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Configures a scratch level with a 0.85 share that divides six cues between its opening and its
// later sound.
class Level_568 final : public ScratchLevel<Level_568> {
public:
    // Cues 0 and 1 form the opening, cues 2 to 5 the other set.
    static constexpr ScratchRow kRow{.share = 0.85f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .opening = kit::Sound::Cues({0, 1}),
                                     .sound = kit::Sound::Cues({2, 3, 4, 5})};
};

QUIMBLY_REGISTER_LEVEL(Level_568, (Level_568::Needs()));

} // namespace game
