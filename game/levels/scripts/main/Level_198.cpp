// Draw-through level Level_198: once animation 1 has played, animation 2 follows.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_198 final : public DrawThroughLevel<Level_198> {
public:
    static constexpr DrawRow kRow{.count = 2, .action = kit::Act::Callback, .delay = kit::D(1)};

protected:
    void Complete() override {
        Sw(1);
        Next();
    }
};

QUIMBLY_REGISTER_LEVEL(Level_198, (Level_198::Needs({.animationIndices = {2}})));

} // namespace game
