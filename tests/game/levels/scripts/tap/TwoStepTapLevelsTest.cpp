// Levels whose presses depend on a state on their shipped assets: Level_589's drags count only
// on their own named targets beside a decoy that shows the cross, Level_587 steps its scene back
// and locks its buttons, Level_594's second button only replays the scene before the first,
// Level_47's quick second press cancels the pending loop, Level_499's fly timers.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

namespace TwoStepTapLevelsTest {

class TwoStepTapLevel : public testing_support::ShippedLevelTest {
protected:
    bool Shown(const std::string& path) const { return Object(path)->GetSceneObject()->ActiveSelf(); }
    /// Drag `item`'s item onto the end of hint `hint`'s path and release it there.
    void DragOntoHintOf(std::size_t item, std::size_t hint) {
        Drag(PositionOf(Mechanic(item)), HintEnd(hint));
        Release(HintEnd(hint));
    }
};

TEST_F(TwoStepTapLevel, Level589CountsEachDragOnlyOnItsOwnTargetAndCrossesEachDecoyPress) {
    ASSERT_TRUE(Play("LV_589"));
    // Drag_1 dropped on the first target does nothing, and goes back; its own target is not
    // out yet either.
    DragOntoHintOf(1, 0);
    RunFor(1.5f);
    EXPECT_TRUE(Shown("Mechanics/Drag_1"));
    EXPECT_FALSE(Shown("Play/PassiveTrigger_1"));
    DragAlongHint(1);
    RunFor(1.5f);
    EXPECT_TRUE(Shown("Mechanics/Drag_1"));
    EXPECT_EQ(completions, 0) << "the second drag cannot come first";

    // The decoy: the cross for 1 s per press.
    TapObject("Mechanics/tap");
    EXPECT_TRUE(CrossShown());
    RunFor(1.1f);
    EXPECT_FALSE(CrossShown());

    DragAlongHint(0);
    RunFor(0.2f);
    EXPECT_FALSE(Shown("Mechanics/Drag_0"));
    EXPECT_FALSE(Shown("Play/PassiveTrigger_0"));
    EXPECT_TRUE(Shown("Play/PassiveTrigger_1"));
    EXPECT_EQ(completions, 0);

    DragAlongHint(1);
    RunFor(0.2f);
    EXPECT_FALSE(Shown("Art/bigFish"));
    EXPECT_TRUE(Shown("Art/greenFishAnim"));
    ExpectOneCompletionAfter({{}, 2.f});
}

TEST_F(TwoStepTapLevel, Level587BackFromTheIdleStageReplaysItAndLocksBothButtons) {
    ASSERT_TRUE(Play("LV_587"));
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 0);
    // Locked for animation 0's length: the forward button does nothing meanwhile.
    RunFor(Duration(0) - 0.2f);
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 0);
    RunFor(0.4f);
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 1);
    RunFor(Duration(1) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), 2) << "stage 1 loops animation 2 after animation 1";
    // Back from stage 2 returns to animation 0.
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TwoStepTapLevel, Level594SecondButtonReplaysOnceBeforeTheWindowAndSolvesAfter) {
    ASSERT_TRUE(Play("LV_594"));
    TapMechanic(1);
    RunFor(Duration(0) + 0.1f);
    EXPECT_EQ(level->Skeleton_0->TimeScale(), 0.f) << "frozen after one replay";
    EXPECT_EQ(completions, 0);

    TapMechanic(0);
    EXPECT_FALSE(Shown("Mechanics/tap1"));
    EXPECT_EQ(CurrentAnimation(), 1);
    // Before animation 1 has ended, the second button completes.
    RunFor(0.2f);
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 2);
    ExpectOneCompletionAfter({{2}});
}

TEST_F(TwoStepTapLevel, Level47QuickSecondPressGoesFromAnimationOneStraightToThree) {
    ASSERT_TRUE(Play("LV_47"));
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 1);
    RunFor(1.05f);
    ASSERT_LT(1.1f, Duration(1)) << "the asset's animation 1 outlasts the 1 s lock";
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 3);
    RunFor(Duration(1));
    EXPECT_EQ(CurrentAnimation(), 3) << "the first stage's loop switch was cancelled";
    RunFor(Duration(3) - Duration(1) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), 4);
    RunFor(1.f);
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 5);
    ExpectOneCompletionAfter({{5}});
    RunFor(Duration(5) - 0.1f);
    EXPECT_EQ(CurrentAnimation(), 5) << "no loop switches in after the last stage";
}

TEST_F(TwoStepTapLevel, Level499QuickFliesLeaveTheFirstFlysAnimationShown) {
    ASSERT_TRUE(Play("LV_499"));
    TapMechanic(0);
    RunFor(0.3f);
    TapMechanic(1);
    RunFor(3.f);
    EXPECT_TRUE(Shown("Art/flyAnimations_0")) << "its timer hid the animation tapped last";
    EXPECT_FALSE(Shown("Art/flyAnimations_1"));
    EXPECT_FALSE(Shown("Art/flies_0"));
    EXPECT_FALSE(Shown("Art/flies_1"));
}

} // namespace TwoStepTapLevelsTest
