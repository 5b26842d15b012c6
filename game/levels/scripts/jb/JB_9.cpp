// Counted-drag level JB_9: two items of `Drags`, each step switching to the count.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class JB_9 final : public CountedDragLevel<JB_9> {
public:
    static constexpr CountedRow kRow{.array = "Drags", .slots = 3, .itemSlots = kit::kNoSlots, .counter = 2,
      .each = {kit::Guard, kit::Inc, kit::Check, kit::Hide, kit::IfCount(1, 1), kit::SwLoop(1), kit::IfCount(2, 1), kit::Sw(2), kit::Kill, kit::HintBtn},
      .final = {kit::Done(kit::D(2)), kit::AllCues}};
};

QUIMBLY_REGISTER_LEVEL(JB_9, (JB_9::Needs()));

} // namespace game
