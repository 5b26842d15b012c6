// The second range's named-target levels on their shipped assets: each is solved by carrying
// its items onto their targets in a given order, completes once with its row's delay and ends
// on its row's animation; wrong targets, shared targets, any-target levels and the timed
// target pictures.
#include "engine/skeleton/Skeleton.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/core/ui/CustomButton.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/hints/HintPanel.h"
#include "game/levels/mechanics/MechanicExtras.h"
#include "tests/game/levels/scripts/drag/DragLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace second_range_named_target_levels_test {

using drag_levels_test::Sec;
using engine::Vector2;
using testing_support::TableDelay;

// One row drives one run of the test: `className` is given to `Play`, compared with the registered
// name and used as the test's name suffix, so it has to be unique in the table and made of
// letters, digits and underscores.
struct NamedCase {
    const char* className;
    // Held apart from `finalAnimation` because the two need not agree: `Level_508` waits the
    // length of animation 4 and still ends on animation 0.
    TableDelay delay;
    /// The animation current when the next-level panel appears.
    int finalAnimation;
    /// The items, by index in `Mechanics`, in the order they are placed on their own targets.
    std::vector<int> order;
};

// Transcribed from the level tables, independently of the scripts and the manifest.
const std::vector<NamedCase> kNamedLevels = {
    {"Level_405", Sec(1), 0, {0, 1, 2}},
    {"Level_407", Sec(2), 0, {1, 0}},
    {"Level_420", Sec(2), 0, {0, 1}},
    {"Level_435", Sec(1), 4, {1, 0}},
    {"Level_463", TableDelay{{1}}, 1, {0, 2, 1, 3}},
    {"Level_464", TableDelay{{4}}, 4, {0, 1, 2}},
    {"Level_465", TableDelay{{4}}, 4, {2, 0, 1}},
    // Animation 5 plays, the panel waits the length of animation 4.
    {"Level_483", TableDelay{{4}}, 5, {0, 1, 2}},
    {"Level_476", Sec(1), 0, {0, 1}},
    {"Level_481", Sec(1), 3, {1, 0}},
    {"Level_466", TableDelay{{4}}, 4, {0, 1, 2}},
    {"Level_467", TableDelay{{4}}, 4, {2, 1, 0}},
    {"Level_508", TableDelay{{4}}, 0, {0, 1, 2}},
    {"Level_510", Sec(1), 0, {1, 0, 2}},
    {"Level_469", TableDelay{{4}}, 4, {0, 1, 2}},
    {"Level_504", Sec(1), 0, {2, 1, 0}},
    {"Level_541", Sec(1), 3, {0, 1, 2}},
    {"Level_60", TableDelay{{2}}, 2, {0}},
};

/// A shipped named-target level and its items and targets.
class NamedTargetTest : public drag_levels_test::DragLevelTest {
protected:
    // The object that a successful placement switches off, so its `ActiveSelf` tells a placed item
    // from a refused one.
    engine::Ref<engine::SceneObject> Item(std::size_t index) const {
        return Mechanic(index)->GetSceneObject();
    }
    /// Where the finger puts a held item's touching part on target `index`: half a lift below
    /// the target's centre, as the hints end.
    Vector2 OnTarget(std::size_t index) const {
        // Only x depends on `index`. The height is taken from the end of hint 0 for each target,
        // so the helper suits levels whose targets can be reached at that one height.
        const Vector2 centre = PositionOf(level->PassiveTriggers.at(index));
        return {centre.x, HintEnd(0).y};
    }
    /// Item `index` carried to `at` and released there.
    void DropAt(std::size_t index, Vector2 at) {
        // The drag starts from where the item is now, not from a stored start, so an item that has
        // gone back after a refusal can be picked up by the same call.
        Drag(PositionOf(Mechanic(index)), at);
        Release(at);
    }
    /// Item `index` carried along its hint and released at its end.
    void Place(std::size_t index) { DropAt(index, HintEnd(index)); }
    // Builds the path from list name and number: `Entry("targetSprites", 2)` looks up
    // `Art/targetSprites_2`.
    engine::Ref<engine::SceneObject> Entry(const std::string& list, int index) const {
        return Object("Art/" + list + "_" + std::to_string(index));
    }
};

// Joins the helpers above to the row parameter, while plain `TEST_F` cases keep using
// `NamedTargetTest` without one.
class NamedTargetLevel : public NamedTargetTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedTargetLevel, PlacingEveryItemCompletesItOnceWithItsRowsDelayAndEndsOnItsAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.className));
    EXPECT_EQ(RegisteredName(), row.className);
    // `Place` uses one number both as mechanic index and as hint index, so a row with too few or
    // too many items must stop here rather than fail midway through the placing.
    ASSERT_EQ(level->Mechanics.size(), row.order.size()) << "one hint per item";

    for (const int item : row.order) {
        SCOPED_TRACE("item " + std::to_string(item));
        // Checked before each placement, so a level that completes one item early is caught on the
        // next pass. The completion by the last item falls after the loop and is checked there.
        EXPECT_EQ(completions, 0);
        Place(static_cast<std::size_t>(item));
        RunFor(0.1f);
        EXPECT_FALSE(Item(static_cast<std::size_t>(item))->ActiveSelf()) << "placed, it is hidden";
        // The timed report of the same touch finds nothing more to count.
        RunFor(1.2f);
    }
    ExpectOneCompletionAfter(row.delay);
    // A fatal assertion inside a helper leaves only that helper. Without this return the test
    // would go on to wait for a panel after the delay check had already failed.
    if (HasFatalFailure()) return;
    // The limit is the row's own delay plus 2 s of slack, so a row with `Sec(1)` gives the panel
    // up to 3 s.
    ASSERT_TRUE(RunUntilPanel(Evaluate(row.delay) + 2.f));
    EXPECT_EQ(CurrentAnimation(), row.finalAnimation);
    // Counted again once the panel is up, which catches a second completion raised during the
    // wait.
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, NamedTargetLevel, ::testing::ValuesIn(kNamedLevels),
                         [](const auto& row) { return std::string(row.param.className); });

// `item` indexes `Mechanics` and the hints, `target` indexes `PassiveTriggers`. The two numberings
// are separate, so equal numbers do not by themselves mean a matching pair.
struct WrongTargetCase {
    const char* className;
    std::size_t item;
    /// A target the item does not belong on.
    std::size_t target;
};

class WrongNamedTarget : public NamedTargetTest,
                         public ::testing::WithParamInterface<WrongTargetCase> {};

// Works in two halves: a drop on the wrong target must change nothing, then the same item placed
// by its own hint must count. The second half shows that the refusal leaves the item usable.
TEST_P(WrongNamedTarget, IsRefusedAndTheItemGoesBackToCountLaterOnItsOwn) {
    const auto& c = GetParam();
    ASSERT_TRUE(Play(c.className));
    // Read before the drag, since the item's position changes with it. The later comparison
    // expects a return to exactly this point.
    const Vector2 home = PositionOf(Mechanic(c.item));
    DropAt(c.item, OnTarget(c.target));
    // Long enough for both the timed touch report and the way back to finish, so a late count
    // would show up in the checks below.
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 0);
    EXPECT_TRUE(Item(c.item)->ActiveSelf());
    EXPECT_EQ(PositionOf(Mechanic(c.item)), home);
    EXPECT_EQ(CurrentAnimation(), 0);

    Place(c.item);
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
}

// `Level_463` is listed twice, so the item number joins the name: `Level_463_item0` and
// `Level_463_item3`. Two equal names in one suite are an error in GoogleTest.
INSTANTIATE_TEST_SUITE_P(
    Levels, WrongNamedTarget,
    ::testing::Values(WrongTargetCase{"Level_405", 2, 1}, WrongTargetCase{"Level_463", 0, 1},
                      WrongTargetCase{"Level_463", 3, 0}, WrongTargetCase{"Level_466", 0, 2},
                      WrongTargetCase{"Level_476", 1, 0}),
    [](const auto& c) {
        return std::string(c.param.className) + "_item" + std::to_string(c.param.item);
    });

// Items 0 and 1 both belong on target 0. The first count must therefore leave that target active,
// or the second drop would find nothing to touch and the counter would stay at 1.
TEST_F(NamedTargetTest, Level463CountsBothItemsOfATargetThere) {
    ASSERT_TRUE(Play("Level_463"));
    DropAt(0, OnTarget(0));
    RunFor(1.5f);
    DropAt(1, OnTarget(0));
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 2) << "the target stays on for the second item";
    EXPECT_TRUE(Object("Art/dogFemale")->ActiveSelf());
    EXPECT_TRUE(Object("Art/woman")->ActiveSelf());
    EXPECT_FALSE(Object("Art/man")->ActiveSelf());
}

// Compares positions from left to right: item 2, then item 0, then item 1. Index order and slot
// order differ here, so hint 0 has to start at the second slot, where item 0 lies.
TEST_F(NamedTargetTest, Level464PutsItem2InTheFirstSlotSoTheFirstHintLeadsFromTheSecond) {
    ASSERT_TRUE(Play("Level_464"));
    const float first = PositionOf(Mechanic(2)).x;
    const float second = PositionOf(Mechanic(0)).x;
    const float third = PositionOf(Mechanic(1)).x;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    const auto& hint = level->LevelHint->Hints.at(0)->Locations;
    EXPECT_FLOAT_EQ(hint.front()->Position().x, second);
}

// Follows one timeline over all three placements. Each placement starts a timed picture; the
// closing hides the skeleton and the pictures, and the picture of item 2 is due only after that.
TEST_F(NamedTargetTest, Level466ShowsALatePictureAfterTheClosingAndKeepsIt) {
    ASSERT_TRUE(Play("Level_466"));
    const auto target = Object("Art/targetSkeleton");
    EXPECT_FALSE(target->ActiveSelf());
    Place(0);
    // Checked with no extra run after the drop: the target skeleton appears with the placement
    // itself, and only the sprite waits for the animation.
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_EQ(
        game::SkeletonTools::GetCurrentAnimationIndex(target->GetComponent<engine::Skeleton>()), 1);
    RunFor(2.f);
    EXPECT_TRUE(Entry("targetSprites", 0)->ActiveSelf()) << "once animation 1 has played";
    Place(1);
    RunFor(2.f);
    // Item 2's animation 3 outlasts the closing's 1 s.
    Place(2);
    ASSERT_EQ(completions, 1);
    // Just past the closing at 1 s but before the picture of item 2 is due, so this is the gap in
    // which all three sprites must be off.
    RunFor(1.1f);
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_FALSE(Entry("targetSprites", 0)->ActiveSelf());
    EXPECT_FALSE(Entry("targetSprites", 1)->ActiveSelf());
    EXPECT_FALSE(Entry("targetSprites", 2)->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 4);
    // Brings the time since the last placement to about 1.6 s, by which the remaining timed call
    // has run and shown its sprite over the closing scene.
    RunFor(0.5f);
    EXPECT_TRUE(Entry("targetSprites", 2)->ActiveSelf()) << "its own delay is never cancelled";
    ASSERT_TRUE(RunUntilPanel(Duration(4)));
    EXPECT_TRUE(Entry("targetSprites", 2)->ActiveSelf());
}

// Both items go onto target 1, so the level has to accept a shared target as well as a mismatched
// one. The rest follows the male skeleton through animations 3, 4 and 5.
TEST_F(NamedTargetTest, Level420CountsEitherItemOnAnyTargetAndClosesAfterTheFinishingAnimation) {
    ASSERT_TRUE(Play("Level_420"));
    const auto female = Object("Art/skeletonFemale");
    const auto male = Object("Art/skeletonMale")->GetComponent<engine::Skeleton>();
    DropAt(0, OnTarget(1));
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1) << "no name test";
    DropAt(1, OnTarget(1));
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(male), 3);
    const float finishing = game::SkeletonTools::Duration(male, 3);
    // Stops 0.1 s short of the end of animation 3, and the next run goes 0.1 s beyond it. The two
    // checks pin the hiding of the female skeleton to that end within 0.1 s.
    RunFor(finishing - 0.1f);
    EXPECT_TRUE(female->ActiveSelf());
    RunFor(0.2f);
    EXPECT_FALSE(female->ActiveSelf());
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(male), 4);
    EXPECT_TRUE(male->Loop());
    // Animation 4 is set to loop, yet after one length of it the skeleton must have moved on to
    // animation 5.
    RunFor(game::SkeletonTools::Duration(male, 4) + 0.1f);
    EXPECT_EQ(game::SkeletonTools::GetCurrentAnimationIndex(male), 5);
}

// The first two items share target 2 and the third uses target 0, so the animation index follows
// the running count (1, 2, 3) and not the item or the target.
TEST_F(NamedTargetTest, Level541PlaysOneAnimationPerCountAndCompletesOnTheThird) {
    ASSERT_TRUE(Play("Level_541"));
    DropAt(0, OnTarget(2));
    RunFor(1.5f);
    EXPECT_EQ(CurrentAnimation(), 1);
    DropAt(1, OnTarget(2));
    RunFor(1.5f);
    EXPECT_EQ(CurrentAnimation(), 2);
    EXPECT_EQ(completions, 0);
    DropAt(2, OnTarget(0));
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 3);
    ExpectOneCompletionAfter(Sec(1));
}

// Target 0 only provokes a reaction: animation 1 plays, the item stays and nothing completes. The
// hint then leads to the solution.
TEST_F(NamedTargetTest, Level60ReactsOnItsFirstTargetOnEveryReportWithoutCounting) {
    ASSERT_TRUE(Play("Level_60"));
    const Vector2 reacting = OnTarget(0);
    Drag(PositionOf(Mechanic()), reacting);
    RunFor(1.1f);
    EXPECT_EQ(CurrentAnimation(), 1) << "held there for 1 s";
    RunFor(0.5f);
    // Keeps the track entry because the animation index is 1 before and after the release. Only a
    // new entry shows that the animation was started again.
    const auto entry = level->Skeleton_0->CurrentEntry(0);
    Release(reacting);
    EXPECT_NE(level->Skeleton_0->CurrentEntry(0), entry) << "the release starts it again";
    EXPECT_EQ(CurrentAnimation(), 1);
    // Gives the item time to return before `FollowHint` picks it up again.
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Mechanic()->GetSceneObject()->ActiveSelf());

    FollowHint();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
    EXPECT_FALSE(Mechanic()->GetSceneObject()->ActiveSelf());
}

// One row per item of `Level_476`; the two differ only in whether placing them brings the button
// back.
struct HintButtonCase {
    std::size_t item;
    /// The item's step brings the hint button back while a live hint remains.
    bool offersButton;
};

class Level476HintButton : public NamedTargetTest,
                           public ::testing::WithParamInterface<HintButtonCase> {};

TEST_P(Level476HintButton, ComesBackOnlyAfterItem0sStep) {
    ASSERT_TRUE(Play("Level_476"));
    const auto& panel = Root().UiManager->HintPanel;
    // The button is switched off first, so finding it active afterwards can only come from the
    // item's step and not from the opening state.
    panel->DeActivateHintButton();
    Place(GetParam().item);
    RunFor(0.1f);
    // Makes sure the item was really counted. Otherwise the row that expects no button would also
    // pass after a drop that missed.
    ASSERT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_EQ(panel->HintBtn->GetSceneObject()->ActiveSelf(), GetParam().offersButton);
}

INSTANTIATE_TEST_SUITE_P(Items, Level476HintButton,
                         ::testing::Values(HintButtonCase{0, true}, HintButtonCase{1, false}),
                         [](const auto& c) { return "item" + std::to_string(c.param.item); });

} // namespace second_range_named_target_levels_test
