// Scratch level Level_152.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Hands completion to the callback action at a scratched share of 0.7, delayed by the length of
// animation 1.
class Level_152 final : public ScratchLevel<Level_152> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_152, (Level_152::Needs()));

} // namespace game
