// Scratch level Level_94.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Combines a 0.7 share with the callback action and a delay equal to animation 1's length,
// overriding nothing.
class Level_94 final : public ScratchLevel<Level_94> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_94, (Level_94::Needs()));

} // namespace game
