// Draw-through level Level_286: cue 0 at the opening; the success plays nothing.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_286 final : public DrawThroughLevel<Level_286> {
public:
    static constexpr DrawRow kRow{
        .count = 2, .action = kit::Act::None, .delay = kit::D(1), .opening = kit::Sound::Cue(0)};
};

QUIMBLY_REGISTER_LEVEL(Level_286, (Level_286::Needs()));

} // namespace game
