// Draw-through level Level_231.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Sets a count of two and finishes through the `All` action after the length of animation 1.
class Level_231 final : public DrawThroughLevel<Level_231> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_231, (Level_231::Needs()));

} // namespace game
