// Scratch level Level_377: animation 2 replaces the success animation at once.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_377 final : public ScratchLevel<Level_377> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};

protected:
    void DoOnCompleteAdditional() override {
        Sw(2);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_377, (Level_377::Needs({.animationIndices = {2}})));

} // namespace game
