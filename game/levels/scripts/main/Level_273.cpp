// Scratch level Level_273.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Is satisfied by half the scratch area, a share of 0.5, and waits two seconds with
// `Act::Callback`.
class Level_273 final : public ScratchLevel<Level_273> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_273, (Level_273::Needs()));

} // namespace game
