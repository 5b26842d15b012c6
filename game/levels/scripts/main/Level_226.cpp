// Scratch level Level_226: after completion animation 2 loops once animation 1 has played.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_226 final : public ScratchLevel<Level_226> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::D(1), .action = kit::Act::Callback};

protected:
    void DoOnCompleteAdditional() override {
        All();
        Sw(1);
        SwD(2, kit::D(1), kit::Loop::Yes);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_226, (Level_226::Needs({.animationIndices = {2}})));

} // namespace game
