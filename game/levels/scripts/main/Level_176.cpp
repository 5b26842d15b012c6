// Single-tap level Level_176.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// Answers a single tap with the All action and a fixed 2 s delay, independent of animation length.
class Level_176 final : public SingleTapLevel<Level_176> {
public:
    static constexpr TapRow kRow{.delay = kit::Sec(2), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_176, (Level_176::Needs()));

} // namespace game
