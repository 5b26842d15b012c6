// Draw-through level Level_295.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

// Needs nothing beyond its row: a count of 2, `Act::All` on success and a delay of `kit::D(1)`.
class Level_295 final : public DrawThroughLevel<Level_295> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::All, .delay = kit::D(1)};
};

QUIMBLY_REGISTER_LEVEL(Level_295, (Level_295::Needs()));

} // namespace game
