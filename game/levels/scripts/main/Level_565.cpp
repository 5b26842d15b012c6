// Scratch level Level_565.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Supplies the scratch base with a 0.85 share, the `All` action and a delay tied to animation 1's
// length.
class Level_565 final : public ScratchLevel<Level_565> {
public:
    static constexpr ScratchRow kRow{.share = 0.85f, .delay = kit::D(1), .action = kit::Act::All};
};

QUIMBLY_REGISTER_LEVEL(Level_565, (Level_565::Needs()));

} // namespace game
