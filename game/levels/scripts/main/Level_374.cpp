// Counted-drag level Level_374: three items shown one at a time; one routine picks what the
// count reached shows and plays. No step offers the hint button again.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_374 final : public CountedDragLevel<Level_374> {
public:
    static constexpr CountedRow kRow{.items = 3, .itemSlots = kit::kNoSlots, .counter = 3,
      .each = {kit::Guard, kit::Inc, kit::Check, kit::Routine},
      .final = {kit::HideItem(2), kit::Sw(5), kit::Done(kit::Sec(1))},
      .routine = {kit::IfCount(1, 5), kit::HideItem(0), kit::ShowItem(1), kit::Sw(1), kit::Next, kit::KillItem(0),
                  kit::IfCount(2, 5), kit::HideItem(1), kit::ShowItem(2), kit::Sw(3), kit::Next, kit::KillItem(1)}};
};

QUIMBLY_REGISTER_LEVEL(Level_374, (Level_374::Needs()));

} // namespace game
