// Scratch level Level_571: every cue at the opening.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_571 final : public ScratchLevel<Level_571> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.85f, .delay = kit::D(1), .action = kit::Act::None, .opening = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_571, (Level_571::Needs()));

} // namespace game
