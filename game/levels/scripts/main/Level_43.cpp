// Single-tap level Level_43.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// One tap completes the level, and the next-level panel opens as animation 1 ends.
class Level_43 final : public SingleTapLevel<Level_43> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_43, (Level_43::Needs()));

} // namespace game
