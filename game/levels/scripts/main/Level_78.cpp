// Counted-drag level Level_78: three items handing the target on, under a repeating cue; each
// step's looped follow-up waits on the game's one restartable timer.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_78 final : public CountedDragLevel<Level_78> {
public:
    static constexpr CountedRow kRow{
        .items = 3,
        .slots = 3,
        .counter = 3,
        .setup = {kit::LoopFrom(0, 5)},
        .steps = {kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(1), kit::Sw(1),
                             kit::RestartSw(2, kit::Loop::Yes, kit::D(1)), kit::HideTrigger(0),
                             kit::ShowTrigger(1), kit::Inc, kit::Check, kit::HintOn, kit::Kill,
                             kit::StopLoop, kit::LoopFrom(0, 5)},
                  kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(2), kit::Sw(3),
                             kit::RestartSw(4, kit::Loop::Yes, kit::D(3)), kit::HideTrigger(1),
                             kit::ShowTrigger(2), kit::Inc, kit::Check, kit::HintOn, kit::Kill,
                             kit::StopLoop, kit::A(1), kit::LoopFrom(0, 5)},
                  kit::Steps{kit::Guard, kit::KillRestart, kit::Sw(5), kit::Hide, kit::Inc,
                             kit::Check, kit::Kill, kit::StopLoop, kit::A(2)}},
        .final = {kit::Done(kit::D(3))}};
};

QUIMBLY_REGISTER_LEVEL(Level_78, (Level_78::Needs()));

} // namespace game
