// Scratch level Level_385.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

// Takes its delay from kit::D(1), so it follows animation 1's length; the share is 0.5.
class Level_385 final : public ScratchLevel<Level_385> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::D(1), .action = kit::Act::Callback};
};

QUIMBLY_REGISTER_LEVEL(Level_385, (Level_385::Needs()));

} // namespace game
