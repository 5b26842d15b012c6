// Counted-drag level Level_116: the first item opens the second; its follow-up runs on the restartable timer.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_116 final : public CountedDragLevel<Level_116> {
public:
    static constexpr CountedRow kRow{.slots = 2,
      .steps = {kit::Steps{kit::Guard, kit::Sw(1), kit::RestartSw(2, kit::Loop::Yes, kit::D(1)), kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::KillRestart, kit::Hide, kit::Sw(3), kit::Done(kit::D(3)), kit::KillAll, kit::AllCues}}};
};

QUIMBLY_REGISTER_LEVEL(Level_116, (Level_116::Needs()));

} // namespace game
