// Counted-drag level Level_446: three items in any order, each coming to rest below the target
// it was dropped on.
#include "engine/physics/Collider.h"
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_446 final : public CountedDragLevel<Level_446> {
public:
    static constexpr CountedRow kRow{
        .items = 3,
        .slots = 3,
        .itemSlots = kit::kNoSlots,
        .counter = 3,
        .setup = {kit::AllCues},
        .steps = {kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Off, kit::Routine, kit::Kill,
                             kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Off, kit::Routine, kit::Kill,
                             kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Inc, kit::Check, kit::Off, kit::Routine, kit::Kill}},
        .final = {kit::Done(kit::Sec(1))}};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("positionDiff", &Level_446::positionDiff);
    }

    /// From a target down to where its item rests.
    engine::Vector3 positionDiff{0.f, 200.f, 0.f};

protected:
    /// The item rests `positionDiff` below the target it touches.
    void RunRoutine(const engine::Ref<game::Drag>& item, int) override {
        const auto& target = item->MechanicExtras->PassiveTrigger;
        if (!target) return;
        item->GetTransform()->SetPosition(target->GetTransform()->Position() - positionDiff);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_446, (Level_446::Needs()));

} // namespace game
