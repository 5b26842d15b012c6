// Draw-through level Level_195.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets a count of two and finishes through the `Callback` action, delayed by the length of
// animation 1.
class Level_195 final : public DrawThroughLevel<Level_195> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_195, (Level_195::Needs()));

} // namespace game
