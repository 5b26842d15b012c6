// One-stroke erase level Level_531: the real cover has to be rubbed away within one stroke;
// cue 0 at the opening, 1 to 3 at the completion.
#include "game/levels/scripts/common/OneStrokeScratchLevel.h"

namespace game {

class Level_531 final : public OneStrokeScratchLevel<Level_531> {
public:
    static constexpr OneStrokeRow kRow{.opening = kit::Sound::Cue(0),
                                       .sound = kit::Sound::Cues({1, 2, 3})};
};

QUIMBLY_REGISTER_LEVEL(Level_531, (Level_531::Needs()));

} // namespace game
