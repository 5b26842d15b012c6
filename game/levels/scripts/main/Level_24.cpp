// Scratch level Level_24.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Asks for a scratch share of 0.8 and routes success through `Act::Callback`, leaving the handling
// to the base class.
class Level_24 final : public ScratchLevel<Level_24> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.8f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_24, (Level_24::Needs()));

} // namespace game
