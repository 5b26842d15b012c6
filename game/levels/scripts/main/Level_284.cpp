// Draw-through level Level_284.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Raises the count to 3 and uses a fixed two-second delay, with `Act::All` as the success action.
class Level_284 final : public DrawThroughLevel<Level_284> {
public:
    static constexpr DrawRow kRow{.count = 3, .action = kit::Act::All, .delay = kit::Sec(2)};
};

QUIMBLY_REGISTER_LEVEL(Level_284, (Level_284::Needs()));

} // namespace game
