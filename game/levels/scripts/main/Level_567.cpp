// Scratch level Level_567: the opening animation moves on to the next one, looping, once it
// has played; completion shows animation 2.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_567 final : public ScratchLevel<Level_567> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.85f, .delay = kit::D(1), .action = kit::Act::Callback};

protected:
    void BeforeHints() override { Next(kit::Loop::Yes); }
    void DoOnCompleteAdditional() override {
        Sw(2);
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_567, (Level_567::Needs({.animationIndices = {2}})));

} // namespace game
