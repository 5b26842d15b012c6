// Scratch level Level_431: animation 1 loops as the idle; completion shows animation 2, then 3.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_431 final : public ScratchLevel<Level_431> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.5f, .delay = kit::Sec(2), .action = kit::Act::Callback};

protected:
    void Setup() override { Sw(1, kit::Loop::Yes); }
    void DoOnCompleteAdditional() override {
        Sw(2);
        Next();
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_431, (Level_431::Needs({.animationIndices = {2, 3}})));

} // namespace game
