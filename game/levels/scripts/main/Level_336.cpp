// Draw-through level Level_336: its success action does nothing, so it hands none.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_336 final : public DrawThroughLevel<Level_336> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::None, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_336, (Level_336::Needs()));

} // namespace game
