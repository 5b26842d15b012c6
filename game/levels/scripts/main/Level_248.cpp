// Scratch level Level_248.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Takes a scratch share of 0.7 and a one-second delay, with the base class's handling behind
// `Act::Callback`.
class Level_248 final : public ScratchLevel<Level_248> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.7f, .delay = kit::Sec(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_248, (Level_248::Needs()));

} // namespace game
