// Bespoke drag level Level_581: one real item and a decoy. On its target the item hides and
// animation 2 replaces the drag's own animation 1 in the same step; the level completes a
// second time, with the length of animation 2, which decides when the next-level panel opens.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

class Level_581 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("Drag_0", &Level_581::Drag_0).Add("Drag_1", &Level_581::Drag_1);
    }

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<game::Drag> Drag_1;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForDefault(gameManager, Bind(&Level_581::Complete), -1,
                                     Seconds(kit::D(1)));
        Drag_1->InitializeForFake(gameManager, {}, {}, -1);
        SkeletonTools::CheckCompletionAndSwitchNext(Skeleton_0, true);
        Mechanics.push_back(Drag_0);
    }

private:
    void Complete() {
        if (!Guard(*Drag_0)) return;
        Hide(Drag_0);
        Sw(2);
        CompleteByTime(Seconds(kit::D(2)));
    }
};

QUIMBLY_REGISTER_LEVEL(Level_581, {.mechanicCount = 1, .animationIndices = {0, 1, 2}});

} // namespace game
