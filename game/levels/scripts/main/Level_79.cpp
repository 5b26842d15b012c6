// Scratch level Level_79: animation 1 loops from 2 s on, on the game's restartable timer;
// completion stops the timer and shows animation 2.
#include "game/levels/scripts/common/ScratchLevel.h"

namespace game {

class Level_79 final : public ScratchLevel<Level_79> {
public:
    static constexpr ScratchRow kRow{
        .share = 0.8f, .delay = kit::D(2), .action = kit::Act::Callback};

protected:
    void BeforeMechanics() override { RestartDelay(Bind(&Level_79::Idle), kIdleAfter); }
    void DoOnCompleteAdditional() override {
        KillRestartDelay();
        Sw(2);
        Cue(0);
    }

private:
    static constexpr float kIdleAfter = 2.f;

    void Idle() { Sw(1, kit::Loop::Yes); }
};

QUIMBLY_REGISTER_LEVEL(Level_79, (Level_79::Needs({.animationIndices = {2}, .cueIndices = {0}})));

} // namespace game
