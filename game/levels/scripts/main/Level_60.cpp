// Named-target level Level_60: one item; "PassiveTrigger_0" reacts, "PassiveTrigger_1" solves.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

// Describes both reactions in one step list, split by target name.
class Level_60 final : public CountedDragLevel<Level_60> {
public:
    // The number in IfTarget matches the steps listed for that target: one, Sw(1), then five, from
    // Sw(2) to A(0).
    static constexpr CountedRow kRow{
        .items = 1,
        .fields = {"Drag"},
        .mode = kit::CountedMode::Named,
        .itemSlots = kit::kNoSlots,
        .steps = {kit::Steps{kit::Guard, kit::IfTarget("PassiveTrigger_0", 1), kit::Sw(1),
                             kit::IfTarget("PassiveTrigger_1", 5), kit::Sw(2), kit::Done(kit::D(2)),
                             kit::AllCues, kit::Hide, kit::A(0)}}};
};

QUIMBLY_REGISTER_LEVEL(Level_60, (Level_60::Needs()));

} // namespace game
