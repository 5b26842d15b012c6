// Draw-through level Level_331.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets a draw-through level to a count of 2, the callback action and a `kit::D(1)` delay.
class Level_331 final : public DrawThroughLevel<Level_331> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_331, (Level_331::Needs()));

} // namespace game
