// Counted-drag level Level_201: the first item opens the second; no counter.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_201 final : public CountedDragLevel<Level_201> {
public:
    static constexpr CountedRow kRow{.slots = 2, .setup = {kit::A(0)},
      .steps = {kit::Steps{kit::Guard, kit::Hide, kit::ColliderOn(1), kit::Kill, kit::HintBtn, kit::SwLoop(1)},
                kit::Steps{kit::Guard, kit::Hide, kit::Sw(2), kit::SwD(3, kit::D(2)), kit::Done(kit::D(2) + kit::D(3)), kit::A(1), kit::A(2)}}};
};

QUIMBLY_REGISTER_LEVEL(Level_201, (Level_201::Needs()));

} // namespace game
