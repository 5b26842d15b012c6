// Scratch level Level_45.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// The panel opens one second after animation 1 ends: a 2 s animation gives a 3 s delay.
class Level_45 final : public ScratchLevel<Level_45> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::D(1) + 1.f, .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_45, (Level_45::Needs()));

} // namespace game
