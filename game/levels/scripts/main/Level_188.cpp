// Counted-drag level Level_188: the hints are paired before the items are wired.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_188 final : public CountedDragLevel<Level_188> {
public:
    static constexpr CountedRow kRow{.array = "Drags", .wireAfterHints = true, .slots = 2, .counter = 2,
      .each = {kit::Guard, kit::Inc, kit::Hide, kit::Kill, kit::HintBtn, kit::Check, kit::IfCount(1, 1), kit::Sw(1)},
      .final = {kit::Sw(2), kit::Done(kit::D(2))}};
};

QUIMBLY_REGISTER_LEVEL(Level_188, (Level_188::Needs()));

} // namespace game
