// Scratch level Level_517.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets the scratch share to 0.85, with every cue at completion and animation 1's length as the
// delay.
class Level_517 final : public ScratchLevel<Level_517> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_517, (Level_517::Needs()));

} // namespace game
