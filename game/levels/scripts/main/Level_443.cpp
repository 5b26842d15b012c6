// Draw-through level Level_443.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// The count must reach 2, after which the panel is held back for as long as animation 1 lasts.
class Level_443 final : public DrawThroughLevel<Level_443> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_443, (Level_443::Needs()));

} // namespace game
