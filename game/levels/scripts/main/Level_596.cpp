// Counted-drag level Level_596: one drop swaps the whole picture for a second one.
#include "game/levels/scripts/common/CountedDragLevel.h"

namespace game {

class Level_596 final : public CountedDragLevel<Level_596> {
public:
    static constexpr CountedRow kRow{
        .items = 1,
        .itemSlots = kit::kNoSlots,
        .steps = {kit::Steps{kit::Guard, kit::Own, kit::Hide, kit::Done(kit::Sec(2))}}};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        CountedDragLevel::DescribeFields(fields);
        fields.Add("skeleton2", &Level_596::skeleton2);
    }

    /// The picture shown in place of `Skeleton_0` once the item is dropped.
    engine::Ref<engine::Skeleton> skeleton2;

protected:
    void OwnStep() override {
        Show(skeleton2);
        Hide(Skeleton_0);
    }
};

QUIMBLY_REGISTER_LEVEL(Level_596, (Level_596::Needs()));

} // namespace game
