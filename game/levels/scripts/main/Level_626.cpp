// Bespoke drag level Level_626: two deliveries to the dog. The first plays the dog's
// animation 2 and then loops 1; the second plays 3 and then 4, hides `Skeleton_0` after the
// dog's animation 3 and completes after that plus `Skeleton_0`'s animation 4.
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

// Counts deliveries of two items that may come in either order. Both callbacks lead to
// CheckAndComplete, where the shared counter, not the item, decides whether the dog's first or
// final reaction plays.
class Level_626 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("Drag_0", &Level_626::Drag_0)
            .Add("Drag_1", &Level_626::Drag_1)
            .Add("dogSkeleton", &Level_626::dogSkeleton);
    }

    static constexpr int kDeliveries = 2;

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<game::Drag> Drag_1;
    engine::Ref<engine::Skeleton> dogSkeleton;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForCounter(gameManager, Bind(&Level_626::CheckAndCompleteDrag_0), -1);
        Drag_1->InitializeForCounter(gameManager, Bind(&Level_626::CheckAndCompleteDrag_1), -1);
        Mechanics.push_back(Drag_0);
        Mechanics.push_back(Drag_1);
    }

private:
    void CheckAndCompleteDrag_0() { CheckAndComplete(Drag_0); }
    void CheckAndCompleteDrag_1() { CheckAndComplete(Drag_1); }
    void CheckAndComplete(const engine::Ref<game::Drag>& item) {
        // A drop that fails the guard changes nothing: the item stays shown and the counter keeps
        // its value.
        if (!Guard(*item)) return;
        Hide(item);
        // The increment comes before the test, so the first delivery compares 1 with 2 and takes
        // the else branch.
        if (++counter == kDeliveries) {
            SwitchTo(dogSkeleton, 3);
            const float dogPart = SkeletonTools::Duration(dogSkeleton, 3);
            Later(dogPart, [this] { Hide(Skeleton_0); });
            SkeletonTools::CheckCompletionAndSwitchNext(dogSkeleton, false);
            // The two lengths are added: 2 s for the dog and 3 s for animation 4 would complete
            // the level after 5 s.
            CompleteByTime(dogPart + Seconds(kit::D(4)));
        } else {
            SwitchTo(dogSkeleton, 2);
            SkeletonTools::CheckCompletionAndSwitch(dogSkeleton, 2, 1, true);
        }
        LevelHint->Kill(item);
        // After the final delivery no item is left to hand over to, so this runs only after the
        // first.
        if (counter < kDeliveries) HandOver(kit::HintButton::IfLive);
    }

    int counter = 0;
};

QUIMBLY_REGISTER_LEVEL(Level_626, {.mechanicCount = 2, .animationIndices = {0, 4}});

} // namespace game
