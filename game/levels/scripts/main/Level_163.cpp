// Scratch level Level_163: its callback plays cue 0 only.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_163 final : public ScratchLevel<Level_163> {
public:
    static constexpr ScratchRow kRow{.share = 0.8f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_163, (Level_163::Needs()));

} // namespace game
