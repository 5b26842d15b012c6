// Draw-through level Level_279: cue 0 at the opening, cue 1 at the success.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_279 final : public DrawThroughLevel<Level_279> {
public:
    static constexpr DrawRow kRow{.count = 2,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cue(0),
                                  .sound = kit::Sound::Cue(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_279, (Level_279::Needs()));

} // namespace game
