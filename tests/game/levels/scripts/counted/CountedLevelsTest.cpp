// The counted-drag and named-target levels on their shipped assets: each is solved by carrying
// its items along their hints in a given order, completes exactly once with its row's delay,
// and ends on its row's animation; the orders, the named targets and the step counter.
#include "engine/object/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/complete/NextLevelPanel.h"
#include "game/levels/hints/HintBase.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "game/services/hints/HintManager.h"
#include "tests/game/levels/scripts/counted/CountedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace counted_levels_test {

using engine::Vector2;
using testing_support::TableDelay;

// Transcribed from the level tables, independently of the scripts and the manifest.
const std::vector<CountedCase> kCountedLevels = {
    {"JB_9", D(2), 2, {1, 0}},
    {"Level_25", D(4), 4, {0, 1, 2, 3}},
    {"Level_116", D(3), 3, {0, 1}},
    {"Level_123", D(1), 2, {0, 1}},
    {"Level_155", D(1), 1, {1, 0}},
    {"Level_188", D(2), 2, {1, 0}},
    {"Level_197", D(1), 1, {0, 1}},
    // Only the right item is hinted (the order holds `Mechanics` indices); it completes by itself.
    {"Level_194", D(0), 1, {0}},
    {"Level_260", D(1), 2, {0}},
    {"Level_361", D(3), 3, {0, 1}},
    {"Level_23", D(3), 3, {0, 1, 2}},
    {"Level_150", D(3), 3, {0, 1}},
    {"Level_190", D(3), 3, {0, 1}},
    {"Level_201", {{2, 3}}, 3, {0, 1}},
    {"Level_225", Sec(1), 1, {1, 0}},
    {"Level_233", D(4), 5, {0, 1, 2}},
    {"Level_237", D(1), 1, {2, 0, 1}},
    {"Level_242", Sec(1), 2, {1, 0}},
    {"Level_246", D(2), 2, {0, 1}},
    {"Level_261", Sec(1), 3, {0, 1}},
    {"Level_272", D(2), 2, {0, 1}},
    {"Level_276", {{2, 3}}, 3, {0, 1}},
    {"Level_276", {{1, 3}}, 3, {1, 0}},
    {"Level_289", D(4), 4, {0, 1, 2}},
    {"Level_321", D(3), 3, {0, 1}},
    {"Level_323", Sec(2), 1, {1, 0}},
    {"Level_326", Sec(2), 1, {0, 1, 2}},
    {"Level_330", D(2), 2, {0, 1}},
    {"Level_334", Sec(3), 3, {0, 1, 2}},
    // The second drop plays 4 after item 0, 2 after item 1; the success waits for it.
    {"Level_337", {{5, 4}}, 5, {0, 1}},
    {"Level_337", {{5, 2}}, 5, {1, 0}},
    {"Level_341", D(6), 6, {0, 1, 2}},
    {"Level_352", D(1), 2, {2, 1, 0}},
    {"Level_354", Sec(1), 3, {0, 1}},
    // Item 0 last: its own switch to 1, then 2, replaces the success switch to 3.
    {"Level_354", Sec(1), 2, {1, 0}},
    {"Level_358", Sec(1), 3, {0, 1, 2}},
    {"Level_391", D(1), 1, {1, 2, 0}},
    {"Level_393", Sec(1), 5, {0, 1, 2}},
    {"Level_398", D(3), 4, {1, 0}},
    // The success is counted 1 s after the third drop; animation 1 follows `Props`' last one.
    {"Level_108", D(1), 1, {0, 1, 2}},
    {"Level_275", D(5), 5, {0, 1, 2}},
    {"Level_275", D(5), 5, {2, 0, 1}},
    {"Level_374", Sec(1), 5, {0, 1, 2}},
    // No switch at all: the items stay on the trolley.
    {"Level_392", Sec(1), 0, {1, 2, 0}, true},
    // Named targets.
    {"Level_160", D(1), 1, {2, 1, 0}},
    {"Level_161", D(5), 5, {3, 1, 0, 2}},
    {"Level_164", D(1), 1, {1, 0}},
    {"Level_182", D(1), 1, {0, 1, 2, 3}},
    {"Level_184", {{3, 4}}, 4, {0, 1, 2}},
    {"Level_193", {{1, 2}}, 2, {1, 0}},
    {"Level_200", D(1), 1, {2, 0, 1}},
    {"Level_238", Sec(1), 1, {3, 2, 1, 0}},
    {"Level_285", Sec(1), 2, {0, 1}},
    {"Level_343", D(1), 1, {0, 1, 2, 3}},
    {"Level_350", D(1), 1, {3, 0, 2, 1}},
    {"Level_157", D(2), 1, {2, 0, 1}},
    {"Level_395", Sec(1), 0, {1, 2, 0}},
};

// Runs once for each row of this table and of the one in CountedLaterRangeTest.cpp. It places the
// items in the row's order, checks the completion and its delay, then waits for the next-level
// panel to read the final animation.
TEST_P(CountedLevel, PlacingEveryItemCompletesItOnceWithItsRowsDelayAndEndsOnItsAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.className));
    EXPECT_EQ(RegisteredName(), row.className);
    // The order has to name as many items as the level lists, so a row such as {0} fits only a
    // level with a single mechanic.
    ASSERT_EQ(level->Mechanics.size(), row.order.size());

    for (const int item : row.order) {
        SCOPED_TRACE("item " + std::to_string(item));
        // Checked before each placement, so a level that completes with items still to place fails
        // at the step concerned.
        EXPECT_EQ(completions, 0);
        Carry(static_cast<std::size_t>(item));
        RunFor(0.1f);
        if (!row.kept) {
            EXPECT_FALSE(Item(static_cast<std::size_t>(item))->ActiveSelf())
                << "a placed item is hidden";
        }
        // Adds up to 1.3 s since the drop, which outlasts both the one-second touch report and the
        // one-second lock some levels put on their other items. A shorter pause could make the
        // next carry fail.
        RunFor(1.2f);
    }
    ExpectOneCompletionAfter(row.delay);
    // A fatal assertion inside a helper ends only that helper, so the test itself has to stop
    // here.
    if (HasFatalFailure()) return;
    // The limit leaves 2 s beyond the row's delay. The helper returns as soon as the panel shows,
    // so the animation is read at that moment and not after some later switch.
    ASSERT_TRUE(RunUntilPanel(Evaluate(row.delay) + 2.f));
    EXPECT_EQ(CurrentAnimation(), row.finalAnimation);
    // Counted again after the wait for the panel, to catch a second completion made in the
    // meantime.
    EXPECT_EQ(completions, 1);
}

// Levels listed with several orders stay apart by name, for example Level_337_0_1 and
// Level_337_1_0.
INSTANTIATE_TEST_SUITE_P(Rows, CountedLevel, ::testing::ValuesIn(kCountedLevels), CaseName);

TEST_F(CountedLevelTest, ASequentialLevelRefusesALaterItemBeforeItsTurn) {
    ASSERT_TRUE(Play("Level_341"));
    // Noted before the early carry, as the refused item must return exactly here to be picked up
    // again below.
    const Vector2 home = PositionOf(Mechanic(1));
    Carry(1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
    EXPECT_TRUE(Item(1)->ActiveSelf());
    EXPECT_EQ(PositionOf(Mechanic(1)), home) << "an item that touched no target goes back";

    Carry(0);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    Carry(1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 2) << "its turn has come";
}

TEST_F(CountedLevelTest, Level116sSecondTouchCancelsTheFirstStepsPendingSwitch) {
    ASSERT_TRUE(Play("Level_116"));
    Carry(0);
    RunFor(0.1f);
    ASSERT_EQ(CurrentAnimation(), 1);
    // The second item held on its target restarts the one timer with its own report.
    Hold(1);
    // Runs half a second past the length of animation 1, the time at which the first step's switch
    // to 2 was due. Sampling at each pointer step catches even a short appearance.
    for (float passed = 0.f; passed < Duration(1) + 0.5f; passed += kPointerStepSeconds) {
        EXPECT_NE(CurrentAnimation(), 2) << "at " << passed << " s";
        RunFor(kPointerStepSeconds);
    }
    // The held item was never released, so the single completion comes from its timer report.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 3);
}

TEST_F(CountedLevelTest, Level13CompletesTwoSecondsAndTheSawAfterTheItemLands) {
    ASSERT_TRUE(Play("Level_13"));
    Carry(0);
    // Time is counted from the drop. Animation 1 is not yet expected at 1.9 s but must be running
    // at 2.1 s. The waits after that stop 0.2 s before and 0.2 s after the point two seconds plus
    // its length.
    RunFor(1.9f);
    EXPECT_EQ(completions, 0);
    RunFor(0.2f);
    EXPECT_EQ(CurrentAnimation(), 1);
    RunFor(Duration(1) - 0.3f);
    EXPECT_EQ(completions, 0);
    RunFor(0.4f);
    ASSERT_EQ(completions, 1);
    // The level does its waiting before it reports success, so the completion itself carries no
    // further delay.
    EXPECT_EQ(delays.front(), 0.f);
}

TEST_F(CountedLevelTest, AFreeLevelCountsItsItemsInAnyOrderOnAnyTarget) {
    ASSERT_TRUE(Play("Level_237"));
    // Item 2 goes to the end of hint 0 and then item 0 to that of hint 1, so both the order and
    // the pairing differ from the plain one. With two of three items placed the level must still
    // be open.
    CarryOnto(2, 0);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    CarryOnto(0, 1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 2);
    EXPECT_EQ(completions, 0);
}

TEST_F(CountedLevelTest, ADropReportedOnReleaseAndByTheTimerCountsOnce) {
    ASSERT_TRUE(Play("Level_242"));
    Carry(0);
    // Two seconds leave room for the timer's report on top of the one made at release.
    RunFor(2.f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    // The level has two items, so counting this one drop twice would have completed it.
    EXPECT_EQ(completions, 0);
}

TEST_F(CountedLevelTest, AnItemHeldOverItsTargetCountsOneSecondAfterTheTouch) {
    ASSERT_TRUE(Play("Level_343"));
    Hold(2);
    // The item is held and never released. At 0.8 s nothing may have counted; at 1.2 s the timer
    // must have reported the touch.
    RunFor(0.8f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    RunFor(0.4f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_FALSE(Item(2)->ActiveSelf());
    EXPECT_FALSE(level->PassiveTriggers.at(2)->GetSceneObject()->ActiveSelf())
        << "its target takes no further drop";
}

// One misplacement: item is an index into the level's mechanics, and wrongHint must differ from
// it, because each item's own hint leads to a target that accepts it.
struct WrongTargetCase {
    const char* className;
    std::size_t item;
    /// The hint whose end lies on a target the item does not belong on.
    std::size_t wrongHint;
};

class WrongTarget : public CountedLevelTest,
                    public ::testing::WithParamInterface<WrongTargetCase> {};

// First makes the wrong drop, then carries the same item along its own hint. The second half shows
// that the refusal used up neither the item nor its target.
TEST_P(WrongTarget, IsRefusedAndTheTargetStaysAvailable) {
    const auto& c = GetParam();
    ASSERT_TRUE(Play(c.className));
    const Vector2 home = PositionOf(Mechanic(c.item));
    CarryOnto(c.item, c.wrongHint);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_TRUE(Item(c.item)->ActiveSelf());
    EXPECT_EQ(PositionOf(Mechanic(c.item)), home) << "the named mode sends every release back";
    // A refused drop must not switch off the target it touched, or the item that belongs there
    // could no longer be placed.
    for (const auto& target : level->PassiveTriggers) {
        EXPECT_TRUE(target->GetSceneObject()->ActiveSelf());
    }

    Carry(c.item);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1) << "its own target still counts";
}

// `Level_285` crosses its names: item 0 belongs on "PassiveTrigger_1", item 1 on
// "PassiveTrigger_0"; each hint leads to its item's own target.
INSTANTIATE_TEST_SUITE_P(
    Levels, WrongTarget,
    ::testing::Values(WrongTargetCase{"Level_343", 2, 1}, WrongTargetCase{"Level_285", 0, 1},
                      WrongTargetCase{"Level_285", 1, 0}, WrongTargetCase{"Level_161", 0, 3},
                      WrongTargetCase{"Level_395", 0, 1}),
    [](const auto& c) {
        // Level_285 occurs twice, so the item is part of the name. Two cases with the same class
        // and item but different wrong hints would clash.
        return std::string(c.param.className) + "_item" + std::to_string(c.param.item);
    });

TEST_F(CountedLevelTest, Level285SendsItemsToTheCrossedTargets) {
    ASSERT_TRUE(Play("Level_285"));
    // Ties list index 1 to the name PassiveTrigger_1, so the indices returned below can be read as
    // target names.
    EXPECT_EQ(level->PassiveTriggers.at(1)->GetSceneObject()->Name(), "PassiveTrigger_1");
    // Tells which of the two targets a hint's end is closer to, by horizontal distance alone;
    // height plays no part. On a tie it answers 1, as the comparison is strict.
    const auto onto = [this](std::size_t hint) {
        const auto end = HintEnd(hint);
        const auto first = PositionOf(level->PassiveTriggers.at(0));
        const auto second = PositionOf(level->PassiveTriggers.at(1));
        return std::abs(end.x - first.x) < std::abs(end.x - second.x) ? 0 : 1;
    };
    EXPECT_EQ(onto(0), 1);
    EXPECT_EQ(onto(1), 0);
}

TEST_F(CountedLevelTest, Level193CountsEitherItemOnEitherTarget) {
    ASSERT_TRUE(Play("Level_193"));
    // Both items are sent to the end of hint 1. A target that switched off after its first drop
    // would leave the second carry uncounted and the level open.
    CarryOnto(0, 1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    CarryOnto(1, 1);
    RunFor(1.5f);
    EXPECT_EQ(completions, 1) << "the target stays on and takes the second item";
}

TEST_F(CountedLevelTest, Level275LocksTheOtherItemsForASecondAndADropRestartsTheStepAnimation) {
    ASSERT_TRUE(Play("Level_275"));
    Carry(0);
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 3);
    const Vector2 home = PositionOf(Mechanic(1));
    // Tried only 0.1 s after the first drop, inside the lock, so the item must neither count nor
    // leave its place.
    Carry(1);
    RunFor(0.1f);
    EXPECT_EQ(level->CounterCurrentLevel, 1) << "locked for a second after the first drop";
    EXPECT_TRUE(Item(1)->ActiveSelf());
    EXPECT_EQ(PositionOf(Mechanic(1)), home);

    // Brings the time since the first drop to 1.2 s, pointer movement aside, so the lock has
    // expired before the item is tried again.
    RunFor(1.f);
    Carry(1);
    RunFor(0.1f);
    ASSERT_EQ(level->CounterCurrentLevel, 2);
    // The first drop's follow-up was due by now; the second drop killed it and restarted 3.
    RunFor(Duration(3) - 0.3f);
    // Measured from the second drop, this is 0.2 s before the end of animation 3. The next check
    // is 0.2 s after it, which shows that the animation's time started over with that drop.
    EXPECT_EQ(CurrentAnimation(), 3);
    RunFor(0.4f);
    EXPECT_EQ(CurrentAnimation(), 4);
    // Two of the three items are placed, so the move to animation 4 is only a step and not the
    // success.
    EXPECT_EQ(completions, 0);
}

TEST_F(CountedLevelTest, Level108CountsItsLastItemASecondLateAndBringsOutProps) {
    ASSERT_TRUE(Play("Level_108"));
    const auto props = Object("Art/Props");
    ASSERT_TRUE(props);
    EXPECT_FALSE(props->ActiveSelf());
    // The second target starts closed, so finding it open after the first drop is a change made by
    // that step.
    EXPECT_FALSE(level->PassiveTriggers.at(1)->GetSceneObject()->ActiveSelf());
    Carry(0);
    RunFor(0.1f);
    EXPECT_TRUE(props->ActiveSelf());
    EXPECT_FALSE(level->PassiveTriggers.at(0)->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(level->PassiveTriggers.at(1)->GetSceneObject()->ActiveSelf())
        << "the next target opens";
    RunFor(1.2f);
    Carry(1);
    RunFor(1.3f);
    Carry(2);
    // The counter already stands at 3 here, but the completion is not due until a second after the
    // drop. The extra 0.3 s reaches 1.1 s and has to bring it.
    RunFor(0.8f);
    EXPECT_EQ(level->CounterCurrentLevel, 3);
    EXPECT_EQ(completions, 0) << "the last step checks the count a second later";
    RunFor(0.3f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CountedLevelTest, Level157HangsTheWreathOnTheBusStation) {
    ASSERT_TRUE(Play("Level_157"));
    const auto station =
        Object("Art/busStationSpriteRenderer")->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(station);
    EXPECT_NE(station->GetSprite().name, "wreath");
    // Item 1 is placed first on purpose: if any drop at all brought the wreath, it would show here
    // already.
    Carry(1);
    RunFor(1.5f);
    EXPECT_NE(station->GetSprite().name, "wreath") << "only the first item brings the wreath";
    Carry(0);
    RunFor(0.1f);
    EXPECT_EQ(station->GetSprite().name, "wreath");
}

TEST_F(CountedLevelTest, Level392DropsEachItemOntoItsTrolleyPlaceAndKeepsItThere) {
    ASSERT_TRUE(Play("Level_392"));
    Carry(2);
    const auto item = Mechanic(2);
    // Read right after the release, before any further time is run, while the item is still above
    // 120, that is 200 over its final height of -80.
    EXPECT_GT(PositionOf(item).y, -80.f + 200.f) << "it drops from above its place";
    RunFor(1.2f);
    const Vector2 rest = PositionOf(item);
    EXPECT_EQ(rest, (Vector2{230.f, -80.f}));
    const auto sprite = item.As<game::MechanicBase>()->MechanicExtras->itemSprite;
    // The sprite's drawing order is checked once the item has landed.
    EXPECT_EQ(sprite->SortingOrder(), 4);
    // Tries to pull the landed item off the trolley. It has to stay where it is, and the counter
    // must remain at 1.
    Drag(rest, {0.f, -400.f});
    Release({0.f, -400.f});
    RunFor(0.2f);
    EXPECT_EQ(PositionOf(item), rest) << "a landed item no longer moves";
    EXPECT_EQ(level->CounterCurrentLevel, 1);
}

TEST_F(CountedLevelTest, Level395OpensTheDoorOfEachPlacedItem) {
    ASSERT_TRUE(Play("Level_395"));
    // The scene names count from one while the mechanics count from zero, so item 1 goes with
    // doorSprite2 and skeleton2.
    const auto door = Object("Art/doorSprite2");
    const auto skeleton = Object("Art/skeleton2")->GetComponent<engine::Skeleton>();
    ASSERT_TRUE(door && skeleton);
    EXPECT_FALSE(skeleton->GetSceneObject()->ActiveSelf());
    Carry(1);
    RunFor(0.1f);
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_TRUE(skeleton->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(skeleton), 0);
    // The door's skeleton plays animation 0 once through and then goes over to animation 1, which
    // repeats.
    RunFor(game::SkeletonTools::Duration(skeleton, 0) + 0.1f);
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(skeleton), 1);
    EXPECT_TRUE(skeleton->CurrentEntry()->Loop());
    EXPECT_TRUE(Object("Art/doorSprite1")->ActiveSelf()) << "the other doors stay shut";
}

TEST_F(CountedLevelTest, Level399BringsOutTheScratchAfterTheDropAndTheEraserCompletes) {
    ASSERT_TRUE(Play("Level_399"));
    ASSERT_EQ(level->Mechanics.size(), 2u);
    const auto eraser = Item(1);
    // The eraser is out of reach until animation 1 has ended, so the level cannot be finished
    // before the first drop.
    EXPECT_FALSE(eraser->ActiveSelf());
    Carry(0);
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_FALSE(eraser->ActiveSelf());
    // Ends 0.1 s past the length of animation 1, when the switch to 2 and the eraser must both
    // have arrived.
    RunFor(Duration(1));
    EXPECT_EQ(CurrentAnimation(), 2);
    ASSERT_TRUE(eraser->ActiveSelf());
    EXPECT_EQ(completions, 0);
    // The second mechanic is worked along the course of its hint and is not dropped on a target,
    // so Carry is not used for it.
    TraceHint(1);
    RunFor(0.1f);
    ExpectOneCompletionAfter(Sec(1));
    ASSERT_TRUE(RunUntilPanel(2.f));
    EXPECT_EQ(CurrentAnimation(), 2) << "the eraser's action follows its completion animation";
}

TEST_F(CountedLevelTest, Level381TakesItsItemToTwoTargetsInTurnAndResetsItBetween) {
    ASSERT_TRUE(Play("Level_381"));
    const auto rope = Object("Art/rope")->GetComponent<engine::BoneFollower>();
    ASSERT_TRUE(rope);
    const auto first = level->PassiveTriggers.at(0)->GetSceneObject();
    const auto second = level->PassiveTriggers.at(1)->GetSceneObject();
    EXPECT_FALSE(second->ActiveSelf());
    const Vector2 home = PositionOf(Mechanic(0));
    // The finger ends as far below the second target as the hint's end is below the first.
    const Vector2 onSecond{PositionOf(level->PassiveTriggers.at(1)).x, HintEnd(0).y};

    Carry(0);
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_NE(PositionOf(Mechanic(0)), home) << "it rests where it was released";
    EXPECT_EQ(rope->Mode(), engine::BoneFollowMode::FollowBone);
    // Stops 0.2 s before the end of animation 1; the wait of 0.4 s after it goes 0.2 s beyond. The
    // second target may open only in between.
    RunFor(Duration(1) - 0.3f);
    EXPECT_FALSE(second->ActiveSelf());
    RunFor(0.4f);
    EXPECT_EQ(CurrentAnimation(), 2) << "animation 1, then the next";
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(PositionOf(Mechanic(0)), home);
    // The rope changes roles with the item: it follows the bone while the item rests on a target,
    // and drives the bone again, from a zero offset, once the item is back home.
    EXPECT_EQ(rope->Mode(), engine::BoneFollowMode::DriveBone);
    EXPECT_EQ(rope->GetTransform()->LocalPosition(), engine::Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(completions, 0) << "the first target never completes";

    // Uses explicit points because Carry would follow hint 0, which leads to the first target, and
    // that one is switched off by now.
    Drag(home, onSecond);
    Release(onSecond);
    RunFor(0.1f);
    EXPECT_EQ(rope->Mode(), engine::BoneFollowMode::FollowBone);
    // This level completes without its step counter, so the counter cannot serve as a sign of
    // progress here.
    EXPECT_EQ(level->CounterCurrentLevel, 0) << "nothing is counted";
    EXPECT_TRUE(Item(0)->ActiveSelf()) << "the item is never hidden";
    ExpectOneCompletionAfter(D(3));
    ASSERT_TRUE(RunUntilPanel(Duration(3) + 1.f));
    EXPECT_EQ(CurrentAnimation(), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(CountedLevelTest, Level374ShowsItsItemsOneAtATimeAndNeverOffersTheHintButtonAgain) {
    ASSERT_TRUE(Play("Level_374"));
    RunFor(0.5f);
    const auto button = Root().UiManager->HintPanel->HintBtn->GetSceneObject();
    ASSERT_TRUE(button->ActiveSelf()) << "the play screen shows it";
    EXPECT_FALSE(Item(1)->ActiveSelf());
    EXPECT_FALSE(Item(2)->ActiveSelf());
    // The hint is set up in order: an amount to spend, then the type, then its use. This puts the
    // button into the hidden state that the rest of the test relies on.
    game::HintPanel::SetHintAmount(1);
    Root().hintManager->SetHintType();
    Root().hintManager->UseHint();
    ASSERT_FALSE(button->ActiveSelf()) << "the hint shown hides it";

    Carry(0);
    RunFor(1.5f);
    EXPECT_TRUE(Item(1)->ActiveSelf()) << "the next item comes out";
    EXPECT_FALSE(Item(2)->ActiveSelf());
    Carry(1);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 2);
    EXPECT_FALSE(button->ActiveSelf());
    // Since a hint could still be activated, the button's staying hidden is not caused by a lack
    // of hints but by the steps not offering it.
    EXPECT_TRUE(Root().hintManager->CanActivateHint()) << "the last item's hint is still live";
}

} // namespace counted_levels_test
