// Single-drag level Level_99: the item stays on the target, a second skeleton plays its
// success animation too, and the next-level panel comes 2 s before animation 1 ends.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/DragLevel.h"

namespace game {

class Level_99 final : public DragLevel<Level_99> {
public:
    static constexpr DragRow kRow{
        .delay = kit::D(1) - 2,
        .opening = {kit::LoopFrom(0, 5)},
        .steps = {kit::Guard, kit::Off, kit::Sw(1), kit::Own, kit::StopLoop}};

    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        DragLevel::DescribeFields(fields);
        fields.Add("Skeleton_1", &Level_99::Skeleton_1);
    }

    /// The second skeleton; its animation 1 plays at the success.
    engine::Ref<engine::Skeleton> Skeleton_1;

protected:
    void OwnStep() override { SkeletonTools::Switch(Skeleton_1, 1, false, true); }
};

QUIMBLY_REGISTER_LEVEL(Level_99, (Level_99::Needs()));

} // namespace game
