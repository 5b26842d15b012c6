// Sandbox stroke level SB_20: one stroke through exactly seven targets; animation 1 starts
// 0.5 s later and animation 2 once it has played, and the level completes as animation 2 ends.
#include "game/levels/scripts/common/StrokeFinishLevel.h"

namespace game {

class SB_20 final : public StrokeFinishLevel {
protected:
    void Complete() override {
        SwD(1, kit::Sec(0.5f));
        SwD(2, kit::D(1) + kit::Sec(0.5f));
        HideTargets();
        CompleteByTime(Seconds(kit::D(1) + kit::D(2) + kit::Sec(0.5f)));
    }
};

QUIMBLY_REGISTER_LEVEL(SB_20, {.mechanicCount = 1, .animationIndices = {0, 1, 2}});

} // namespace game
