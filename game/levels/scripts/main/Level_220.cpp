// Draw-through level Level_220.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// A count of one is enough; the `Callback` action then finishes after the length of animation 1.
class Level_220 final : public DrawThroughLevel<Level_220> {
public:
    static constexpr DrawRow kRow{.count = 1, .action = kit::Act::Callback, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_220, (Level_220::Needs()));

} // namespace game
