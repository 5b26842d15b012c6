// One-stroke erase level Level_521: the real cover has to be rubbed away within one stroke;
// cues 0 and 1 at the opening, 2 and 3 at the completion.
#include "game/levels/scripts/common/OneStrokeScratchLevel.h"

namespace game {

class Level_521 final : public OneStrokeScratchLevel<Level_521> {
public:
    static constexpr OneStrokeRow kRow{.opening = kit::Sound::Cues({0, 1}),
                                       .sound = kit::Sound::Cues({2, 3})};
};

QUIMBLY_REGISTER_LEVEL(Level_521, (Level_521::Needs()));

} // namespace game
