// Scratch level Level_243.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Needs a scratch share of just 0.35, about a third, before `Act::All` runs with a delay of
// `kit::D(1)`.
class Level_243 final : public ScratchLevel<Level_243> {
public:
    static constexpr ScratchRow kRow{.share = 0.35f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_243, (Level_243::Needs()));

} // namespace game
