// Scratch level Level_511.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Sets the scratch share to 0.75, with every cue at completion and a delay of animation 1's
// length.
class Level_511 final : public ScratchLevel<Level_511> {
public:
    static constexpr ScratchRow kRow{.share = 0.75f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_511, (Level_511::Needs()));

} // namespace game
