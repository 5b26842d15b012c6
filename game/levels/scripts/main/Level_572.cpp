// Draw-through level Level_572.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Configures a draw-through level with a count of 3 and a fixed 2 s delay, independent of
// animation length.
class Level_572 final : public DrawThroughLevel<Level_572> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::Sec(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_572, (Level_572::Needs()));

} // namespace game
