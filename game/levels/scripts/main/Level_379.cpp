// Draw-through level Level_379: once animation 1 has played, animation 2 follows.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_379 final : public DrawThroughLevel<Level_379> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};

protected:
    void Complete() override {
        Next();
        All();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_379, (Level_379::Needs({.animationIndices = {2}})));

} // namespace game
