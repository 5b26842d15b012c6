// The tap-driven levels' timing rules on their shipped assets: the game-wide debounce, delayed
// switches that a faster next press makes stale, presses inside a lock, and taps that answer
// only in order.
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/UIManager.h"
#include "game/levels/hints/HintPanel.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace TapDrivenLevelEdgeTest {

/// Shorter than the debounce window, and longer.
constexpr float kInsideDebounce = 1.2f;
// A press at 1.2 s followed by a wait of 2.1 - 1.2 = 0.9 s puts the next one 2.1 s after the
// first, just past the 2 s window.
constexpr float kPastDebounce = 2.1f;

class TapDrivenLevelEdge : public testing_support::ShippedLevelTest {};

TEST_F(TapDrivenLevelEdge, TwoDebouncedPressesLessThanTwoSecondsApartCountAsOne) {
    ASSERT_TRUE(Play("JB_10"));
    TapMechanic(0);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    RunFor(kInsideDebounce);
    TapMechanic(0);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_EQ(completions, 0);

    // Now 2.1 s have passed since the counted press but 0.9 s since the ignored one, so an ignored
    // press must not restart the window.
    RunFor(kPastDebounce - kInsideDebounce);
    TapMechanic(0);
    EXPECT_EQ(level->CounterCurrentLevel, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 3);
}

TEST_F(TapDrivenLevelEdge, TheDebounceIsOneFlagForEveryTapOfTheGame) {
    ASSERT_TRUE(Play("JB_19"));
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 1);
    // Tap 1 is on now, but its press falls inside the window tap 0 opened.
    RunFor(kInsideDebounce);
    TapMechanic(1);
    EXPECT_NE(CurrentAnimation(), 3);

    // The same tap answers at 2.1 s, which shows that the window refused it before and not the
    // order of the taps.
    RunFor(kPastDebounce - kInsideDebounce);
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 3);
}

TEST_F(TapDrivenLevelEdge, JB19TakesItsTapsOnlyInOrder) {
    ASSERT_TRUE(Play("JB_19"));
    // No earlier press has opened the debounce window, so tap 2 is refused for its place in the
    // order.
    TapMechanic(2);
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 0);
    EXPECT_EQ(completions, 0);
}

struct StaleSwitchRow {
    const char* remoteName;
    /// The looping animation the first step switches to once its animation has played.
    int loop;
    /// The second step's animation.
    int second;
};

class StaleSwitch : public testing_support::ShippedLevelTest,
                    public ::testing::WithParamInterface<StaleSwitchRow> {};

TEST_P(StaleSwitch, TheFirstStepsDelayedLoopFollowsOnlyWhileTheCounterStaysAtIt) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.remoteName));
    TapMechanic(0);
    RunFor(Duration(1) + 0.1f);
    EXPECT_EQ(CurrentAnimation(), row.loop) << "not stale: the loop follows";
}

TEST_P(StaleSwitch, ASecondPressBeforeTheFirstAnimationEndsKeepsItsOwnAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.remoteName));
    // Animation 1 must last over 2.3 s: the second press comes at 2.1 s and has to land before the
    // first step's loop is due.
    ASSERT_GT(Duration(1), kPastDebounce + 0.2f) << "the asset leaves room for a faster press";
    TapMechanic(0);
    RunFor(kPastDebounce);
    TapMechanic(0);
    ASSERT_EQ(CurrentAnimation(), row.second);
    // Runs past the moment the first step's loop was due, at the length of animation 1, so a stale
    // switch would replace the second animation here.
    RunFor(Duration(1));
    EXPECT_EQ(CurrentAnimation(), row.second);
}

INSTANTIATE_TEST_SUITE_P(Levels, StaleSwitch,
                         ::testing::Values(StaleSwitchRow{"JB_10", 2, 3},
                                           StaleSwitchRow{"JB_18", 2, 3}),
                         [](const auto& row) { return std::string(row.param.remoteName); });

class CompletesBeforeItsAnimation : public testing_support::ShippedLevelTest,
                                    public ::testing::WithParamInterface<const char*> {};

// The completion's delay is left to the rows in TapDrivenLevelsTest.cpp: LV_133 adds the half
// second to animation 1's length, LV_104 does not.
TEST_P(CompletesBeforeItsAnimation, CompletesAtThePressAndAnimatesHalfASecondLater) {
    ASSERT_TRUE(Play(GetParam()));
    TapMechanic(0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 0);
    RunFor(0.5f);
    EXPECT_EQ(CurrentAnimation(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, CompletesBeforeItsAnimation,
                         ::testing::Values("LV_104", "LV_133"));

TEST_F(TapDrivenLevelEdge, Level320IgnoresPressesInsideTheLockAndReddensBelowSixTenths) {
    ASSERT_TRUE(Play("LV_320"));
    const auto bar = level->GetTransform()->Find("Mechanics/healthBar");
    ASSERT_TRUE(bar);
    const auto slider = bar->GetSceneObject()->GetComponent<engine::Slider>();
    ASSERT_TRUE(slider && slider->FillRect());
    const auto fill = slider->FillRect()->GetSceneObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(fill);
    // Taken from the asset before any strike; it must differ from red, or the colour checks below
    // could not tell the two states apart.
    const engine::Color normal = fill->GetColor();
    constexpr engine::Color kRed{1, 0, 0, 1};
    ASSERT_NE(normal, kRed);

    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 1);
    RunFor(0.2f);
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 1) << "both taps are locked for 0.5 s after a strike";

    // One tap may strike again; after the second strike the bar shows 0.6 in its own colour,
    // after the third it is red.
    RunFor(1.2f);
    // Comes 1.4 s after the first strike, inside the 2 s debounce, so these taps are held back by
    // their own 0.5 s lock and not by the debounce.
    TapMechanic(0);
    RunFor(1.2f);
    // Each strike takes 0.2 from the bar: 1, 0.8, 0.6, 0.4. Had the locked press counted, the bar
    // would show 0.4 here; 0.6 itself is not yet below the limit.
    EXPECT_NEAR(slider->Value(), 0.6f, 1e-4f);
    EXPECT_EQ(fill->GetColor(), normal);
    TapMechanic(1);
    RunFor(1.2f);
    EXPECT_NEAR(slider->Value(), 0.4f, 1e-4f);
    EXPECT_EQ(fill->GetColor(), kRed);
    EXPECT_EQ(completions, 0);
}

TEST_F(TapDrivenLevelEdge, Level389IgnoresTap2WhileAnimation1Plays) {
    ASSERT_TRUE(Play("LV_389"));
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 0);
    TapMechanic(0);
    // Half of animation 1 has played, so tap 1 is refused; after the other half the same press
    // completes the level.
    RunFor(Duration(1) / 2);
    TapMechanic(1);
    EXPECT_EQ(completions, 0);
    RunFor(Duration(1) / 2);
    TapMechanic(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 2);
}

TEST_F(TapDrivenLevelEdge, Level203Tap2BeforeTap1OnlyPlaysAnimation1) {
    ASSERT_TRUE(Play("LV_203"));
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 1);
    // Waits longer than animation 3, the one the right order ends on, so a late completion from
    // this early tap would show.
    RunFor(Duration(3) + 0.5f);
    EXPECT_EQ(completions, 0);
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 2);
    TapMechanic(1);
    EXPECT_EQ(CurrentAnimation(), 3);
}

TEST_F(TapDrivenLevelEdge, ATouchTargetCompletesAtTheTouchBeforeAnyRelease) {
    ASSERT_TRUE(Play("LV_353"));
    EXPECT_EQ(CurrentAnimation(), 0);
    // Drag moves without letting go, so the completion and the hidden item are read while the
    // pointer is still down.
    Drag(PositionOf(Mechanic()), HintEnd());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_FALSE(Mechanic()->GetSceneObject()->ActiveSelf());
    Release(HintEnd());
    RunFor(1.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TapDrivenLevelEdge, ATouchTargetReleasedAwayFromItsTargetWaits) {
    ASSERT_TRUE(Play("LV_290"));
    const auto start = PositionOf(Mechanic());
    Drag(start, {start.x, start.y + 100.f});
    Release({start.x, start.y + 100.f});
    RunFor(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Mechanic()->GetSceneObject()->ActiveSelf());
}

// LV_5 has its tap's object on from the start but the tap does not answer, LV_577 keeps the object
// off; in both the tap answers after animation 0.
struct WaitingTap {
    const char* remoteName;
    /// The tap's object is switched off, not only locked, during the opening.
    bool hidden;
    /// Played once the tap has answered.
    testing_support::Cues cues;
};

class TapWaitingForItsOpening : public testing_support::ShippedLevelTest,
                                public ::testing::WithParamInterface<WaitingTap> {};

TEST_P(TapWaitingForItsOpening, AnswersOnlyOnceAnimation0HasPlayedThenOnce) {
    const auto& row = GetParam();
    ASSERT_TRUE(PlayNamingCueClips(row.remoteName));
    const auto tap = Mechanic()->GetSceneObject();
    EXPECT_EQ(tap->ActiveSelf(), !row.hidden);
    TapMechanic(0);
    EXPECT_EQ(completions, 0) << "a tap during the opening";

    RunFor(Duration(0) + 0.1f);
    EXPECT_TRUE(tap->ActiveSelf());
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_TRUE(level->Skeleton_0->CurrentEntry()->Loop()) << "animation 1 waits, looping";
    // The refused tap may have opened a debounce window; waiting it out keeps it from swallowing
    // this press, and animation 1 loops meanwhile.
    RunFor(kPastDebounce);
    TapMechanic(0);
    ExpectOneCompletionAfter({{2}});
    EXPECT_EQ(CurrentAnimation(), 2);
    RunFor(1.f);
    EXPECT_EQ(CuesRequested(), Union({}, row.cues));

    // Past the debounce once more, so a press that completes nothing shows that the tap is spent.
    RunFor(kPastDebounce);
    TapMechanic(0);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, TapWaitingForItsOpening,
                         ::testing::Values(WaitingTap{"LV_5", false, testing_support::kAllCues},
                                           WaitingTap{"LV_577", true, {}}),
                         [](const auto& row) { return std::string(row.param.remoteName) + "_"; });

/// Level_500: one item swept over five nails.
class FiveNails : public testing_support::ShippedLevelTest {
protected:
    static constexpr int kNails = 5;

    // Location 0 of the hint is skipped, so nail 0 is at location 1 and nail 4 at location 5; the
    // hint therefore needs six locations.
    engine::Vector2 Over(int nail) const {
        return level->LevelHint->Hints.at(0)->Locations.at(nail + 1)->Position().XY();
    }
    bool NailShown(int nail) const {
        return level->GetTransform()
            ->Find("Art/Nail_" + std::to_string(nail))
            ->GetSceneObject()
            ->ActiveSelf();
    }
    engine::Ref<engine::SceneObject> HintButton() {
        return Ui().HintPanel->HintBtn->GetSceneObject();
    }
};

TEST_F(FiveNails, EachNailCountsOnceAndTheFifthCompletesWhileTheItemIsHeld) {
    ASSERT_TRUE(Play("LV_500"));
    const auto item = Mechanic();
    Press(PositionOf(item));
    for (int nail = 0; nail < kNails; ++nail) {
        SCOPED_TRACE(nail);
        EXPECT_FALSE(NailShown(nail));
        // Switched off by hand before the touch, so a button found active afterwards was offered
        // again by that touch.
        HintButton()->SetActive(false);
        MoveTo(Over(nail));
        EXPECT_TRUE(NailShown(nail));
        EXPECT_EQ(level->CounterCurrentLevel, nail + 1);
        // The fifth completes the level first, which ends every hint: nothing left to offer.
        EXPECT_EQ(HintButton()->ActiveSelf(), nail + 1 < kNails)
            << "the hint button is offered again while a hint is live";
        if (nail == 0) {
            // Leaves nail 0 by stopping 100 units short of nail 1, then comes back; a count still
            // at 1 shows that neither nail was counted by this.
            MoveTo(Over(1) + engine::Vector2{-100.f, 0.f});
            MoveTo(Over(0));
            EXPECT_EQ(level->CounterCurrentLevel, 1) << "the same nail touched again";
        }
        if (nail + 1 < kNails) {
            EXPECT_EQ(completions, 0);
        }
    }
    ExpectOneCompletionAfter(testing_support::kD1);
    EXPECT_EQ(CurrentAnimation(), 0) << "no switch of Skeleton_0";
    EXPECT_FALSE(item->GetSceneObject()->ActiveSelf());
    Release(Over(kNails - 1));
    RunFor(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(level->CounterCurrentLevel, kNails);
}

TEST_F(FiveNails, ASpentNailDoesNotCountAgainAfterTheItemWentBack) {
    ASSERT_TRUE(Play("LV_500"));
    const auto item = Mechanic();
    const auto start = PositionOf(item);
    Press(start);
    // Nail 2 is touched first, so the nails count without a fixed order.
    MoveTo(Over(2));
    Release(Over(2));
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1) << "the release after the touch counts nothing";
    // Pressed where the item is now, not at the saved start, after 1.5 s for its way back.
    Press(PositionOf(item));
    MoveTo(Over(2));
    Release(Over(2));
    RunFor(1.5f);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_EQ(completions, 0);
}

} // namespace TapDrivenLevelEdgeTest
