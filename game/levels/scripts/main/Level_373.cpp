// Single-tap level Level_373: the tap's action is every cue.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

class Level_373 final : public SingleTapLevel<Level_373> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_373, (Level_373::Needs()));

} // namespace game
