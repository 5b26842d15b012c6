// The counted-drag levels of the later range on their shipped assets: each solved in a given
// order completes once with its row's delay and ends on its row's animation; the levels that
// order, lock, chain or swap their steps in their own way.
#include "engine/audio/AudioRecorder.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/audio/AudioDepot.h"
#include "game/core/audio/AudioManager.h"
#include "game/levels/hints/HintPanel.h"
#include "tests/game/levels/scripts/counted/CountedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace counted_levels_test {

// Transcribed from the level tables, independently of the scripts and the manifest.
const std::vector<CountedCase> kLaterCountedLevels = {
    {"Level_46", D(2), 2, {0, 1}},
    {"Level_400", D(3), 3, {0, 1, 2}},
    {"Level_401", Sec(2), 2, {0, 1}},
    {"Level_402", Sec(1), 3, {0, 1, 2}},
    {"Level_403", Sec(1), 3, {0, 1, 2}},
    {"Level_404", D(3), 3, {0, 1, 2}},
    // The success lasts the finishing step's own animation.
    {"Level_406", D(3), 3, {0, 1, 2}},
    {"Level_406", D(1), 1, {1, 2, 0}},
    {"Level_406", D(2), 2, {2, 0, 1}},
    {"Level_408", Sec(2), 3, {2, 0, 1}},
    {"Level_415", Sec(2), 3, {0, 1, 2}},
    // The skeleton's last animation is the third step's.
    {"Level_416", D(3), 3, {0, 1, 2}},
    {"Level_417", Sec(2), 3, {0, 1, 2}},
    // Item 2's switch chains on to 4 unless a later step replaces it.
    {"Level_418", D(4), 4, {0, 1, 2}},
    {"Level_418", D(4), 2, {0, 2, 1}},
    {"Level_419", Sec(2), 3, {0, 1, 2}},
    {"Level_421", Sec(2), 3, {0, 1, 2}},
    {"Level_423", Sec(2), 2, {0, 1}},
    {"Level_424", Sec(1), 3, {0, 1, 2}},
    {"Level_425", Sec(3), 5, {0, 1}},
    {"Level_426", Sec(4.3f), 2, {0, 1}},
    {"Level_427", {{3, 4}, -2.f}, 4, {0, 1}},
    // Only the middle item is hinted and counted.
    {"Level_428", Sec(3), 5, {0}},
    {"Level_429", Sec(2), 2, {0, 1}},
    {"Level_436", Sec(2), 4, {0, 1}},
    {"Level_437", Sec(2), 2, {0, 1}},
    {"Level_445", Sec(1), 4, {0, 1, 2}},
    {"Level_445", Sec(1), 4, {1, 0, 2}},
    {"Level_446", Sec(1), 0, {2, 0, 1}, true},
    // The success switch chains on to the next animation.
    {"Level_450", Sec(1), 2, {1, 2, 0}},
    {"Level_451", D(3), 4, {1, 0}},
    {"Level_458", Sec(2), 1, {0, 1}, true},
    {"Level_501", D(1), 4, {0, 1}},
    {"Level_501", D(1), 4, {1, 0}},
    {"Level_502", D(1), 1, {3, 1, 0, 2}},
    {"Level_505", D(1), 1, {0, 1, 2, 3}},
    {"Level_509", D(3), 3, {0, 1}},
    // The picture is swapped for a second one; `Skeleton_0` never leaves its opening.
    {"Level_596", Sec(2), 0, {0}},
    {"Level_78", D(3), 5, {0, 1, 2}},
    {"Level_82", Sec(2), 2, {0, 1}},
};

// The test body for these rows is the TEST_P in CountedLevelsTest.cpp, so both files have to be
// linked into one test program. The prefix must differ from the one used there. CaseName joins
// class and order, giving Level_406_0_1_2 and Level_406_1_2_0; two rows with the same class and
// order would clash.
INSTANTIATE_TEST_SUITE_P(LaterRows, CountedLevel, ::testing::ValuesIn(kLaterCountedLevels),
                         CaseName);

class TargetHandOver : public CountedLevelTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Reads the targets by scene path, not through the level's own list, so a level can join this
    // suite only if it has PassiveTrigger_0 to PassiveTrigger_2 under Play. Object returns an
    // empty reference for a missing path, which is dereferenced here unchecked by design of the
    // suite's level choice.
    std::vector<bool> TargetsShown() {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) {
            shown.push_back(Object("Play/PassiveTrigger_" + std::to_string(i))->ActiveSelf());
        }
        return shown;
    }
};

TEST_P(TargetHandOver, ShowsOneTargetAtATimeAndRefusesALaterItemBeforeItsTurn) {
    ASSERT_TRUE(Play(GetParam()));
    EXPECT_EQ(TargetsShown(), (std::vector<bool>{true, false, false}));
    // Item 1 goes first while its target is still off. The carry may neither count nor hide the
    // item, because the same item is needed again for its real turn below.
    Carry(1);
    // The wait outlasts the one second after which a touch is reported, so a late count would show
    // as well as an immediate one.
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_TRUE(Item(1)->ActiveSelf());

    Carry(0);
    RunFor(1.5f);
    EXPECT_EQ(TargetsShown(), (std::vector<bool>{false, true, false}));
    Carry(1);
    RunFor(1.5f);
    EXPECT_EQ(TargetsShown(), (std::vector<bool>{false, false, true}));
    // Two of the three steps are done, so the last target is open and its item is still to be
    // placed.
    EXPECT_EQ(level->CounterCurrentLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Levels, TargetHandOver,
                         ::testing::Values("Level_402", "Level_403", "Level_416"));

TEST_F(CountedLevelTest, Level46ShowsTheSecondTargetOnlyAfterTheFirstStep) {
    ASSERT_TRUE(Play("Level_46"));
    const auto second = level->PassiveTriggers.at(1)->GetSceneObject();
    EXPECT_FALSE(second->ActiveSelf());
    Carry(0);
    // The short wait shows that the targets change over at the drop itself and do not wait for
    // animation 1 to end.
    RunFor(0.1f);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(level->PassiveTriggers.at(0)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 1);
}

TEST_F(CountedLevelTest, Level418PlaysEveryCueAgainAtEveryStep) {
    ASSERT_TRUE(Play("Level_418"));
    // The level's one cue plays a shipped clip, so that each of its plays is recorded.
    Root().AudioManager->AudioDepot->LevelAudioNames = {"Pop"};
    // Counts the plays recorded so far, not those of one step, which is why the loop expects 1, 2
    // and then 3.
    const auto plays = [] {
        return engine::AudioRecorder::Current().PlaysOf("Audios/Levels/Pop").size();
    };
    for (std::size_t step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Carry(step);
        // Waiting past the one-second timer matters here: if the timer's report of the same drop
        // played the cue again, the total would exceed step + 1.
        RunFor(1.3f);
        EXPECT_EQ(plays(), step + 1);
    }
}

TEST_F(CountedLevelTest, Level425sFollowUpsPlayWhileTheFirstAnimationLasts) {
    ASSERT_TRUE(Play("Level_425"));
    Carry(0);
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 1);
    // Together with the wait above this reaches 1.1 s after the drop, when the first follow-up has
    // replaced animation 1. The next one is then looked for a length of animation 2 later.
    RunFor(1.f);
    EXPECT_EQ(CurrentAnimation(), 2);
    RunFor(Duration(2) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), 3);
    // Only one of the two items has been placed, so the follow-ups alone must not complete the
    // level.
    EXPECT_EQ(completions, 0);
}

TEST_F(CountedLevelTest, Level425sSecondDropBeforeTheFollowUpsTurnsThemIntoNothing) {
    ASSERT_TRUE(Play("Level_425"));
    Carry(0);
    // The second drop has to come before the first follow-up, which shows about a second after the
    // first drop.
    RunFor(0.3f);
    Carry(1);
    RunFor(0.1f);
    ASSERT_EQ(completions, 1);
    // The loop runs past the times at which 2 and then 3 would have come, and samples at each
    // pointer step so that even a brief switch is caught. Only the success animation 4 and its
    // successor 5 may appear.
    for (float passed = 0.f; passed < Duration(2) + 1.5f; passed += kPointerStepSeconds) {
        const int current = CurrentAnimation();
        EXPECT_TRUE(current == 4 || current == 5) << current << " at " << passed << " s";
        RunFor(kPointerStepSeconds);
    }
}

/// `Level_428`'s items by field: `Drag_0` is the middle and only counted one.
class Level428Test : public CountedLevelTest {
protected:
    // Looks items up by their scene name. This overload hides the fixture's two-point Drag inside
    // the class, so calls to that one must be qualified.
    engine::Ref<engine::SceneObject> Drag(int index) {
        return Object("Mechanics/Drag_" + std::to_string(index));
    }
    /// Item `index` carried onto the counted item's target.
    void CarryOntoTarget(int index) {
        // Goes straight from the item to the end of hint 0 instead of along hint points, since
        // only the counted item has a hint of its own here.
        CountedLevelTest::Drag(PositionOf(Drag(index)->GetTransform()), HintEnd(0));
        Release(HintEnd(0));
    }
};

TEST_F(Level428Test, AWrongItemPlaysAtDoubleSpeedGoesAndCountsNothing) {
    ASSERT_TRUE(Play("Level_428"));
    CarryOntoTarget(1);
    RunFor(0.1f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_EQ(level->Skeleton_0->TimeScale(), 2.f);
    EXPECT_FALSE(Drag(1)->ActiveSelf());
    RunFor(Duration(1));
    EXPECT_EQ(CurrentAnimation(), 2) << "then next";
    // A second wrong item shows that the refusal is not limited to the first one: it vanishes as
    // well, while the count and the completions stay at zero.
    CarryOntoTarget(2);
    RunFor(2.f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Drag(2)->ActiveSelf());
}

TEST_F(Level428Test, ForOneSecondAfterADropTheOtherItemsCannotCount) {
    ASSERT_TRUE(Play("Level_428"));
    CarryOntoTarget(1);
    RunFor(0.3f);
    // Taken before the attempt, so that the comparison below can tell a locked item from one that
    // was moved.
    const auto home = PositionOf(Mechanic(0));
    Carry(0);
    RunFor(0.3f);
    EXPECT_EQ(completions, 0) << "its collider is locked";
    EXPECT_EQ(PositionOf(Mechanic(0)), home);
    // With the two waits of 0.3 s this makes 1.2 s since the wrong drop, pointer movement aside,
    // so the one-second lock has run out and the same carry must now succeed.
    RunFor(0.6f);
    Carry(0);
    RunFor(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 5);
    // The doubled speed is in force after the counted drop too, not just after a wrong one.
    EXPECT_EQ(level->Skeleton_0->TimeScale(), 2.f);
}

/// `Level_445`'s first two items in the order given.
class Level445Order : public CountedLevelTest,
                      public ::testing::WithParamInterface<std::vector<int>> {};

// Item 2 is tried with none, one and both of the other items placed. Only the third attempt may
// take effect, whichever of the two came first.
TEST_P(Level445Order, PlaysOneFirstDropAnimationThenTheSharedOneAndOpensTheThirdItem) {
    const auto& order = GetParam();
    ASSERT_TRUE(Play("Level_445"));
    Carry(2);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0) << "the third item waits for the other two";
    Carry(static_cast<std::size_t>(order[0]));
    RunFor(0.1f);
    // The first drop's animation depends on the item: 1 for item 0 and 2 for item 1. The second
    // drop plays 3 in either order.
    EXPECT_EQ(CurrentAnimation(), order[0] == 0 ? 1 : 2);
    RunFor(1.2f);
    Carry(2);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1) << "still waiting after one";
    Carry(static_cast<std::size_t>(order[1]));
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 3);
    RunFor(1.2f);
    Carry(2);
    RunFor(0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 4);
}

INSTANTIATE_TEST_SUITE_P(Orders, Level445Order,
                         ::testing::Values(std::vector<int>{0, 1}, std::vector<int>{1, 0}),
                         [](const auto& order) {
                             // Test names must be unique. The first item is enough to tell these
                             // two orders apart, giving Item0First and Item1First, but a further
                             // order starting with the same item would need a longer name.
                             return "Item" + std::to_string(order.param[0]) + "First";
                         });

TEST_F(CountedLevelTest, Level446sItemsRestBelowTheirTargetsDisabled) {
    ASSERT_TRUE(Play("Level_446"));
    Carry(1);
    RunFor(1.5f);
    EXPECT_TRUE(Item(1)->ActiveSelf());
    const auto target = PositionOf(level->PassiveTriggers.at(1));
    // The resting place is derived from the item's own target, 200 units straight below it, and
    // not from the point of release.
    EXPECT_EQ(PositionOf(Mechanic(1)), (engine::Vector2{target.x, target.y - 200.f}));
    EXPECT_EQ(CurrentAnimation(), 0) << "no step switches the picture";
    const auto rest = PositionOf(Mechanic(1));
    // Tries to pull the placed item to another hint's end. If it were still enabled it would move,
    // or be counted a second time and raise the counter to 2.
    Drag(rest, HintEnd(0));
    Release(HintEnd(0));
    RunFor(1.5f);
    EXPECT_EQ(PositionOf(Mechanic(1)), rest) << "a placed item no longer moves";
    EXPECT_EQ(level->CounterCurrentLevel, 1);
}

TEST_F(CountedLevelTest, Level446sThirdItemLeavesTheHintButtonAsItsKillLeftIt) {
    ASSERT_TRUE(Play("Level_446"));
    const auto button = Ui().HintPanel->HintBtn->GetSceneObject();
    // Switched off by hand, so that if the button is seen on later, a step must have turned it on.
    button->SetActive(false);
    Carry(2);
    RunFor(0.1f);
    // Proves that the step really ran; without this, a button that stayed hidden would say nothing
    // about the step.
    ASSERT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_FALSE(button->ActiveSelf()) << "its step does not offer the button";
    RunFor(1.2f);
    Carry(0);
    RunFor(0.1f);
    EXPECT_TRUE(button->ActiveSelf()) << "the others' steps offer it while a hint is live";
}

TEST_F(CountedLevelTest, Level458KeepsTheFirstItemAtItsRestingPlaceUntilTheSecondStep) {
    ASSERT_TRUE(Play("Level_458"));
    Carry(0);
    RunFor(0.1f);
    EXPECT_TRUE(Item(0)->ActiveSelf());
    // A fixed place belonging to the level, not the point where the finger let go.
    EXPECT_EQ(PositionOf(Mechanic(0)), (engine::Vector2{-215.f, -400.f}));
    RunFor(1.2f);
    Carry(1);
    RunFor(0.1f);
    // The second step clears both items at once. Because item 0 stays visible until then, this
    // level's table row is marked as kept.
    EXPECT_FALSE(Item(0)->ActiveSelf());
    EXPECT_FALSE(Item(1)->ActiveSelf());
}

TEST_F(CountedLevelTest, Level501sSecondItemDroppedFirstChainsTheOpeningOn) {
    ASSERT_TRUE(Play("Level_501"));
    Carry(1);
    RunFor(0.1f);
    EXPECT_TRUE(Object("Art/targetSprites_1")->ActiveSelf());
    // The sprite changes at the drop, but the opening goes on playing. Animation 1 follows only
    // after the opening's full length has been waited out.
    EXPECT_EQ(CurrentAnimation(), 0);
    RunFor(Duration(0));
    EXPECT_EQ(CurrentAnimation(), 1);
    Carry(0);
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 4);
    // Sprite 1 was shown by the first drop, so its being hidden now is a real change made by the
    // success.
    EXPECT_FALSE(Object("Art/targetSprites_0")->ActiveSelf()) << "the success hides them all";
    EXPECT_FALSE(Object("Art/targetSprites_1")->ActiveSelf());
}

TEST_F(CountedLevelTest, Level509sDecoyShowsTheCrossAndTheSecondItemWaitsForTheAnimation) {
    ASSERT_TRUE(Play("Level_509"));
    const auto decoy = Object("Mechanics/Decoy_1");
    // The decoy is held over the target without being released, as the cross has to show during
    // the hold and be gone within half a second of the release.
    Drag(PositionOf(decoy->GetTransform()), HintEnd(0));
    EXPECT_TRUE(CrossShown());
    Release(HintEnd(0));
    RunFor(0.5f);
    EXPECT_FALSE(CrossShown());

    EXPECT_FALSE(Item(1)->ActiveSelf());
    Carry(0);
    // The two waits bracket the end of animation 1: the first stops 0.2 s short of it, the second
    // 0.1 s past it, where item 1 must have appeared.
    RunFor(Duration(1) - 0.2f);
    EXPECT_FALSE(Item(1)->ActiveSelf()) << "animation 1 still plays";
    RunFor(0.3f);
    EXPECT_TRUE(Item(1)->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 2);
    EXPECT_EQ(level->CounterCurrentLevel, 0) << "neither step counts";
}

TEST_F(CountedLevelTest, Level509CompletesThroughItsSecondStepWithoutTheCountersCues) {
    ASSERT_TRUE(PlayNamingCueClips("LV_509"));
    Carry(0);
    RunFor(Duration(1) + 0.1f);
    Carry(1);
    RunFor(0.1f);
    ASSERT_EQ(completions, 1);
    EXPECT_NEAR(delays.front(), Duration(3), 1e-4f);
    // Outlasts the completion's delay by 2.5 s, so that a late cue or a second completion would
    // still be noticed.
    RunFor(Duration(3) + 2.5f);
    EXPECT_TRUE(CuesRequested().empty()) << "the counter's action, which plays them, never runs";
    EXPECT_EQ(completions, 1);
}

TEST_F(CountedLevelTest, Level78sNextItemTouchedEarlyCancelsTheLoopedFollowUp) {
    ASSERT_TRUE(Play("Level_78"));
    Carry(0);
    RunFor(0.1f);
    ASSERT_EQ(CurrentAnimation(), 1);
    // Item 1 held over its target restarts the one timer with its own report.
    Hold(1);
    // Stops just short of one second after the touch. The further 0.3 s below crosses that mark,
    // and as the item is never released, the step can only come from the timer's report.
    for (float passed = 0.f; passed < 0.9f; passed += kPointerStepSeconds) {
        EXPECT_EQ(CurrentAnimation(), 1) << "at " << passed << " s";
        RunFor(kPointerStepSeconds);
    }
    RunFor(0.3f);
    EXPECT_EQ(CurrentAnimation(), 3) << "the held item's report ran step 1";
    EXPECT_EQ(level->CounterCurrentLevel, 2);
}

// The counterpart of the early touch: with no other item picked up, the follow-up to animation 2
// does arrive.
TEST_F(CountedLevelTest, Level78sFirstStepLoopsOnAfterItsAnimation) {
    ASSERT_TRUE(Play("Level_78"));
    Carry(0);
    RunFor(Duration(1) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), 2);
}

TEST_F(CountedLevelTest, Level596sDropSwapsTheWholePicture) {
    ASSERT_TRUE(Play("Level_596"));
    const auto second = Object("Art/skeleton2");
    EXPECT_FALSE(second->ActiveSelf());
    Carry(0);
    RunFor(0.1f);
    EXPECT_TRUE(second->ActiveSelf());
    // The first skeleton's object is switched off as the second one comes on, so the two pictures
    // are not shown together.
    EXPECT_FALSE(level->Skeleton_0->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Item(0)->ActiveSelf());
}

} // namespace counted_levels_test
