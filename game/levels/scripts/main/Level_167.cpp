// Draw-through level Level_167: completes after animation 0; a quarter second after the success
// it plays cue 1 and moves on to animation 2.
#include "game/levels/scripts/common/DrawThroughLevel.h"

namespace game {

class Level_167 final : public DrawThroughLevel<Level_167> {
public:
    static constexpr DrawRow kRow{.count = 4, .action = kit::Act::Callback, .delay = kit::D(0)};

protected:
    void Complete() override {
        Sw(1);
        Cue(0);
        After(kit::Sec(0.25f), &Level_167::AfterSuccess);
    }

private:
    void AfterSuccess() {
        Cue(1);
        Sw(2);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_167,
                       (Level_167::Needs({.animationIndices = {2}, .cueIndices = {0, 1}})));

} // namespace game
