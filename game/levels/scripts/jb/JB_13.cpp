// Scratch level JB_13: its callback plays cue 0 only.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class JB_13 final : public ScratchLevel<JB_13> {
public:
    static constexpr ScratchRow kRow{.share = 0.7f,
                                     .delay = kit::D(1),
                                     .action = kit::Act::Callback,
                                     .sound = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(JB_13, (JB_13::Needs()));

} // namespace game
