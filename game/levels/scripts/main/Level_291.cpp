// Draw-through level Level_291.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Asks for a count of 3 and leaves the success step to the inherited callback, delayed by
// `kit::D(1)`.
class Level_291 final : public DrawThroughLevel<Level_291> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_291, (Level_291::Needs()));

} // namespace game
