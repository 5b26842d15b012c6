// Scratch level Level_447.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Completion needs a 0.75 share; the All action's delay follows animation 1, so changing that
// animation shifts it.
class Level_447 final : public ScratchLevel<Level_447> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_447, (Level_447::Needs()));

} // namespace game
