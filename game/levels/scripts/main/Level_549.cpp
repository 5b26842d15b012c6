// Selective erase level Level_549: `CoverOut` all but gone while `CoverIn` is nearly whole;
// cue 0 at the opening, and cues 1 and 2 once more after every cue on success.
#include "game/levels/scripts/common/SelectiveScratchLevel.h"

namespace game {

class Level_549 final : public SelectiveScratchLevel<Level_549> {
public:
    static constexpr SelectiveRow kRow{.eraseAbove = 0.95f,
                                       .spareBelow = 0.2f,
                                       .delay = kit::D(1),
                                       .opening = kit::Sound::Cue(0),
                                       .encore = kit::Sound::Cues({1, 2})};
};

QUIMBLY_REGISTER_LEVEL(Level_549, (Level_549::Needs()));

} // namespace game
