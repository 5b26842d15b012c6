// Counted-drag level Level_458: the first item rests where the row says and opens the second.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_458 final : public CountedDragLevel<Level_458> {
public:
    static constexpr CountedRow kRow{
        .slots = 2,
        .counter = 2,
        .setup = {kit::ColliderOff(1)},
        .steps = {kit::Steps{kit::Guard, kit::Own, kit::Inc, kit::Check, kit::Off,
                             kit::ColliderOn(1), kit::Kill, kit::HintBtn},
                  kit::Steps{kit::Guard, kit::Sw(1), kit::Inc, kit::Check, kit::Hide,
                             kit::HideItem(0), kit::Kill, kit::HintBtn}},
        .final = {kit::AllCues, kit::Done(kit::Sec(2))}};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("dragPosition", &Level_458::dragPosition);
    }

    /// Where the first item rests once placed (world position).
    engine::Vector3 dragPosition{-215.f, -400.f, 0.f};

protected:
    void OwnStep() override { ItemAt(0)->GetTransform()->SetPosition(dragPosition); }
};

QUIMBLY_REGISTER_LEVEL(Level_458, (Level_458::Needs()));

} // namespace game
