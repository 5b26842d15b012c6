// Bespoke drag level Level_620: three items. The unhinted cat item on its target sends the cat
// away; the second item plays animation 3 and then brings the third item out; the third plays
// animation 5, ends the cat on animation 7 (still there) or 6 (sent away) and completes after
// animation 5.
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/scripts/common/BespokeDragLevel.h"

namespace game {

// Runs a main chain of two items and an optional side action. Drag_1 on target 1 starts the
// animation whose end brings out Drag_2, and Drag_2 on target 2 finishes the level. Drag_0 may be
// used on target 0 at any point before that; it leaves its mark in isCatOnScene, which the finish
// reads to choose the cat's ending.
class Level_620 final : public BespokeDragLevel {
public:
    template <class Owner> static void DescribeFields(engine::FieldList<Owner>& fields) {
        BespokeDragLevel::DescribeFields(fields);
        fields.Add("Drag_0", &Level_620::Drag_0)
            .Add("Drag_1", &Level_620::Drag_1)
            .Add("Drag_2", &Level_620::Drag_2)
            .Add("passiveTriggers", &Level_620::passiveTriggers)
            .Add("catSkeleton", &Level_620::catSkeleton);
    }

    /// The cat leaves at this speed.
    static constexpr float kCatLeavingScale = 2.f;

    engine::Ref<game::Drag> Drag_0;
    engine::Ref<game::Drag> Drag_1;
    engine::Ref<game::Drag> Drag_2;
    std::vector<engine::Ref<game::PassiveTrigger>> passiveTriggers;
    engine::Ref<engine::Skeleton> catSkeleton;

protected:
    void InitializeMechanics(const engine::Ref<game::GameManager>& gameManager) override {
        Drag_0->InitializeForSpecialPassiveTrigger(gameManager,
                                                   Bind(&Level_620::DoOnCompleteForDrag_0), -1);
        Drag_1->InitializeForSpecialPassiveTrigger(gameManager,
                                                   Bind(&Level_620::DoOnCompleteForDrag_1), -1);
        Drag_2->InitializeForSpecialPassiveTrigger(gameManager,
                                                   Bind(&Level_620::DoOnCompleteForDrag_2), -1);
        // Drag_0 is left out because the level can be completed without it; the two entries match
        // mechanicCount and stand in the order they are played.
        Mechanics.push_back(Drag_1);
        Mechanics.push_back(Drag_2);
    }

private:
    engine::Ref<game::PassiveTrigger> TargetAt(std::size_t index) const {
        // An index past the end of the list gives an empty reference instead of an invalid read.
        return index < passiveTriggers.size() ? passiveTriggers[index]
                                              : engine::Ref<game::PassiveTrigger>();
    }
    void DoOnCompleteForDrag_0() {
        if (!OnTarget(*Drag_0, 0)) return;
        SwitchTo(catSkeleton, 2);
        catSkeleton->SetTimeScale(kCatLeavingScale);
        Hide(Drag_0);
        Hide(TargetAt(0));
        isCatOnScene = false;
    }
    void DoOnCompleteForDrag_1() {
        if (!OnTarget(*Drag_1, 1)) return;
        Sw(3);
        // Sw(3) has to come first, since this waits on what Skeleton_0 is playing before it shows
        // Drag_2.
        SkeletonTools::CheckCompletionAndSwitchNext(
            Skeleton_0, true, WeakAction(*this, [](Level_620& level) {
                level.SetActiveTargetDrag(level.Drag_2, 0.f);
            }));
        Hide(Drag_1);
        Hide(TargetAt(1));
        // Target 2 appears at once, ahead of Drag_2, which still waits for the animation.
        Show(TargetAt(2));
        LevelHint->Kill(Drag_1);
        HandOver(kit::HintButton::IfLive);
    }
    void SetActiveTargetDrag(const engine::Ref<game::Drag>& item, float delay) {
        // The item is captured by value, so the delayed call does not depend on the reference
        // parameter.
        Later(delay, [this, item] { Show(item); });
    }
    void DoOnCompleteForDrag_2() {
        if (!OnTarget(*Drag_2, 2)) return;
        Sw(5);
        // Undoes the double speed set when the cat was sent away; otherwise ending 6 would also
        // run at 2.
        catSkeleton->SetTimeScale(1.f);
        SwitchTo(catSkeleton, isCatOnScene ? 7 : 6);
        Hide(Drag_2);
        CompleteByTime(Seconds(kit::D(5)));
    }

    bool isCatOnScene = true;
};

QUIMBLY_REGISTER_LEVEL(Level_620, {.mechanicCount = 2, .animationIndices = {0, 3, 4, 5}});

} // namespace game
