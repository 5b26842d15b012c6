// Counted-drag level Level_25: four items of `Drags` woken one after another; the last step completes.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_25 final : public CountedDragLevel<Level_25> {
public:
    static constexpr CountedRow kRow{.items = 4, .array = "Drags", .itemSlots = kit::kNoSlots,
      .setup = {kit::ReviveOff(1), kit::ReviveOff(2), kit::ReviveOff(3)},
      .steps = {kit::Steps{kit::Guard, kit::Hide, kit::ReviveOn(1), kit::Sw(1), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Hide, kit::ReviveOn(2), kit::Sw(2), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Hide, kit::ReviveOn(3), kit::Sw(3), kit::Kill, kit::HintBtn},
                kit::Steps{kit::Guard, kit::Hide, kit::KillAll, kit::Sw(4), kit::Done(kit::D(4)), kit::AllCues}}};
};

QUIMBLY_REGISTER_LEVEL(Level_25, (Level_25::Needs()));

} // namespace game
