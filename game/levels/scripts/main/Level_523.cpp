// Scratch level Level_523.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Takes a scratch share of 0.85 as its goal, then every cue, with a delay of animation 1's length.
class Level_523 final : public ScratchLevel<Level_523> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_523, (Level_523::Needs()));

} // namespace game
