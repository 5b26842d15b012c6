// Draw-through level Level_280.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Consists of one constexpr row, a count of 2 with `Act::All`, which the base class template
// reads.
class Level_280 final : public DrawThroughLevel<Level_280> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_280, (Level_280::Needs()));

} // namespace game
