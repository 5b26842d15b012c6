// Scratch level Level_61.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Gives the scratch base one constant row: a 0.7 share, a delay and a callback action.
class Level_61 final : public ScratchLevel<Level_61> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_61, (Level_61::Needs()));

} // namespace game
