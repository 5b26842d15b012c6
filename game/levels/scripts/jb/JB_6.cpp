// Single-tap level JB_6.
#include "game/levels/scripts/common/SingleTapLevel.h"

namespace game {

// Loops cue 0 from Setup and stops it at completion before All() runs.
class JB_6 final : public SingleTapLevel<JB_6> {
public:
    static constexpr TapRow kRow{.delay = kit::D(1) - 2, .action = kit::Act::Callback};

protected:
    void Setup() override { LoopCue(0, 50); }
    void DoOnCompleteAdditional() override {
        StopLoop();
        All();
    }
};

// Cue 0 is listed by hand because Setup plays it, outside the row.
QUIMBLY_REGISTER_LEVEL(JB_6, (JB_6::Needs({.cueIndices = {0}})));

} // namespace game
