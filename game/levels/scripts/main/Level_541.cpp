// Named-target level Level_541: three items on any targets, each count playing its own animation.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_541 final : public CountedDragLevel<Level_541> {
public:
    static constexpr CountedRow kRow{
        .items = 3,
        .array = "drags",
        .mode = kit::CountedMode::Named,
        .slots = 3,
        .itemSlots = kit::kNoSlots,
        .each = {kit::Guard, kit::Hide, kit::Inc, kit::Kill, kit::Routine},
        .routine = {kit::IfCount(1, 2), kit::Sw(1), kit::HintBtn, kit::IfCount(2, 2), kit::Sw(2),
                    kit::HintBtn, kit::IfCount(3, 3), kit::Sw(3), kit::Done(kit::Sec(1)),
                    kit::A(0)}};
};

QUIMBLY_REGISTER_LEVEL(Level_541, (Level_541::Needs()));

} // namespace game
