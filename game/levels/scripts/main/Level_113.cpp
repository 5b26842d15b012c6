// Scratch level Level_113.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Pairs a share of 0.9 with the Callback action, and sets its delay to D(1).
class Level_113 final : public ScratchLevel<Level_113> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.9f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_113, (Level_113::Needs()));

} // namespace game
