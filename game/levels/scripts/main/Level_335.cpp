// Single-tap level Level_335: completes after the length of animation 0 although the tap
// plays animation 1; the tap's action is every cue.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

class Level_335 final : public SingleTapLevel<Level_335> {
public:
    static constexpr TapRow kRow{.delay = kit::D(0), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_335, (Level_335::Needs()));

} // namespace game
