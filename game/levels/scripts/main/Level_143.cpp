// Scratch level Level_143.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets the scratched share to 0.8 and completes through the callback action after a delay of
// animation 1's length.
class Level_143 final : public ScratchLevel<Level_143> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.8f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_143, (Level_143::Needs()));

} // namespace game
