// Scratch level Level_92.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Waits one second beyond animation 1's length, so a 3 s animation gives 4 s; share is 0.9.
class Level_92 final : public ScratchLevel<Level_92> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.9f, .delay = kit::D(1) + 1.f, .action = kit::Act::None};
};

QUIMBLY_REGISTER_LEVEL(Level_92, (Level_92::Needs()));

} // namespace game
