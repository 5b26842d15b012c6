// Scratch level Level_107.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Takes its behaviour from the base, with a share of 0.9, a D(1) delay and the Callback action.
class Level_107 final : public ScratchLevel<Level_107> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.9f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_107, (Level_107::Needs()));

} // namespace game
