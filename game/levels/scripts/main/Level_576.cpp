// Scratch level Level_576: every cue at the opening.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_576 final : public ScratchLevel<Level_576> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.85f, .delay = kit::D(1), .action = kit::Act::None, .opening = kit::Sound::All()};
};

QUIMBLY_REGISTER_LEVEL(Level_576, (Level_576::Needs()));

} // namespace game
