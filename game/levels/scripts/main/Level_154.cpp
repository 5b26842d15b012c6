// Scratch level Level_154: its callback plays cue 0 only.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_154 final : public ScratchLevel<Level_154> {
public:
    static constexpr ScratchRow kRow{.share = 0.8f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_154, (Level_154::Needs()));

} // namespace game
