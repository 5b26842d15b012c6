// Draw-through level Level_271: cue 0 at the opening.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_271 final : public DrawThroughLevel<Level_271> {
public:
    static constexpr DrawRow kRow{
        .count = 2, .action = kit::Act::All, .delay = kit::Sec(2), .opening = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_271, (Level_271::Needs()));

} // namespace game
