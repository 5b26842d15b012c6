// Draw-through level Level_382: cue 0 at the opening, before the hints are set up.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_382 final : public DrawThroughLevel<Level_382> {
public:
    static constexpr DrawRow kRow{.count = 3,
                                  .action = kit::Act::Callback,
                                  .delay = kit::D(1),
                                  .opening = kit::Sound::Cue(0),
                                  .openingAt = kit::OpeningAt::BeforeHints};
};

QUIMBLY_REGISTER_LEVEL(Level_382, (Level_382::Needs()));

} // namespace game
