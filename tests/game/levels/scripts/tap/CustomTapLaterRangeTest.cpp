// The later custom-tap levels' rules on their shipped assets: a debounced counter, an animation
// that starts after the completion call, a loop stopped after the press, wrong balloons, the
// third tap's animation, and taps that let a drag out.
#include "engine/audio/AudioSource.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "game/core/tools/SkeletonTools.h"
#include "game/levels/mechanics/MechanicBase.h"
#include "game/core/audio/AudioManager.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace CustomTapLaterRangeTest {

// Plays single shipped levels and checks what happens between presses, which a test of the
// completion alone would miss: repeated or wrong taps, delayed animation switches, locks, and
// drags that go back. A test starts its level with Play, sends taps or drags through the fixture,
// and moves the game clock with RunFor where a rule depends on time. It then reads animations,
// object activity or the completion count. Objects are looked up by path in the running level, so
// lookups come after Play.
class CustomTapLaterRange : public testing_support::ShippedLevelTest {
protected:
    engine::Ref<engine::Skeleton> SkeletonAt(const std::string& path) const {
        return Object(path)->GetSceneObject()->GetComponent<engine::Skeleton>();
    }
    // A balloon counts as moving once its skeleton's time scale is above 0, so the speed is read
    // here and not the animation index.
    bool BalloonMoves(int index) const {
        const auto object = Object("Art/baloonAnimations_" + std::to_string(index));
        return object->GetSceneObject()->GetComponent<engine::Skeleton>()->TimeScale() > 0.f;
    }
};

TEST_F(CustomTapLaterRange, Level4CountsTwoQuickClicksOnceAndLoopsAnimationOneUntilTheNext) {
    ASSERT_TRUE(Play("LV_4"));
    TapMechanic(0);
    RunFor(1.2f);
    // Pressed 1.2 s after the first, inside the 2 s debounce, so the counter stays at 1 instead of
    // reaching 2.
    TapMechanic(0);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_EQ(CurrentAnimation(), 1);

    // Still animation 1 well past its length, and the tap still answers.
    RunFor(Duration(1) + 0.5f);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_EQ(completions, 0);
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 2);
    // The inner list names animations whose durations are summed: {{2}} is the length of animation
    // 2, while {{}, 1.f} in other tests is a flat second.
    ExpectOneCompletionAfter({{2}});
}

class DelayedSwitch : public testing_support::ShippedLevelTest,
                      public ::testing::WithParamInterface<const char*> {};

// The completion is called at the press with animation 1's length as its delay, although that
// animation starts later. The reads at 0.4 s and 0.4 + 0.2 = 0.6 s bracket the half-second switch.
TEST_P(DelayedSwitch, CompletesAtThePressWhileAnimationOneStartsHalfASecondLater) {
    ASSERT_TRUE(Play(GetParam()));
    TapMechanic(0);
    ExpectOneCompletionAfter({{1}});
    RunFor(0.4f);
    EXPECT_EQ(CurrentAnimation(), 0);
    RunFor(0.2f);
    EXPECT_EQ(CurrentAnimation(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, DelayedSwitch, ::testing::Values("LV_73", "LV_89"));

TEST_F(CustomTapLaterRange, Level63StopsItsLoopingCueHalfASecondAfterThePress) {
    ASSERT_TRUE(Play("LV_63"));
    RunFor(0.5f);
    const auto looping = [this] {
        int count = 0;
        for (const auto& source : Root().AudioManager->LevelAudioSources)
            count += source && source->Loop() && source->IsPlaying();
        return count;
    };
    // One loop must be running before the tap, or the later count of 0 would also pass for a cue
    // that had not started.
    ASSERT_EQ(looping(), 1);

    TapMechanic(0);
    RunFor(0.4f);
    EXPECT_EQ(looping(), 1);
    RunFor(0.2f);
    EXPECT_EQ(looping(), 0);
}

TEST_F(CustomTapLaterRange, Level485WrongBalloonsRiseWithoutBlockingTheRightOne) {
    ASSERT_TRUE(Play("LV_485"));
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(BalloonMoves(i)) << "balloon " << i;

    TapObject("Mechanics/tap3");
    TapObject("Mechanics/tap2");
    EXPECT_TRUE(BalloonMoves(2));
    EXPECT_TRUE(BalloonMoves(0));
    EXPECT_FALSE(BalloonMoves(1));
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Object("Art/confetti")->GetSceneObject()->ActiveSelf());

    // No RunFor separates this press from the wrong ones, so it would be lost if they opened a
    // debounce window for it.
    TapMechanic(0);
    EXPECT_TRUE(BalloonMoves(1));
    EXPECT_TRUE(Object("Art/confetti")->GetSceneObject()->ActiveSelf());
    ExpectOneCompletionAfter({{}, 1.f});
    EXPECT_EQ(CurrentAnimation(), 5);
}

TEST_F(CustomTapLaterRange, Level518SwitchesToAnimationSevenWhenTheThirdTapsAnimationEnds) {
    ASSERT_TRUE(Play("LV_518"));
    TapMechanic(0);
    TapMechanic(1);
    EXPECT_EQ(completions, 0);
    // The last tap sets the delay: ending on tap 2 gives animation 5, whereas ending on tap 1, as
    // the row in TapDrivenLevelsTest.cpp does, gives animation 4.
    TapMechanic(2);
    ExpectOneCompletionAfter({{5}});
    EXPECT_TRUE(Object("Art/skeleton2")->GetSceneObject()->ActiveSelf());

    // The two reads fall 0.05 s before and 0.05 s after the end of animation 5, so a switch that
    // is early or late by more than that fails.
    RunFor(Duration(5) - 0.05f);
    EXPECT_EQ(CurrentAnimation(), 5);
    RunFor(0.1f);
    EXPECT_EQ(CurrentAnimation(), 7);
    EXPECT_FALSE(Object("Art/skeleton2")->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Object("Art/skeleton3")->GetSceneObject()->ActiveSelf());
}

TEST_F(CustomTapLaterRange, Level7SlidesItsTapAsideAndKeepsItOnForASecondClick) {
    ASSERT_TRUE(Play("LV_7"));
    const auto tap = Mechanic(0)->GetTransform();
    TapMechanic(0);
    RunFor(0.25f);
    // Pressed 0.25 s after the first; 0.85 s after that first press the tap must rest at x 350, so
    // the second press adds no further shift.
    TapMechanic(0);
    RunFor(0.6f);
    EXPECT_NEAR(tap->LocalPosition().x, 350.f, 1e-3f);
    EXPECT_TRUE(Mechanic(0)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(completions, 0);

    DragAlongHint(1);
    RunFor(1.1f);
    ExpectOneCompletionAfter({{2}});
}

TEST_F(CustomTapLaterRange, Level544DragWaitsForTheTapAndThenStaysWhereItIsReleased) {
    ASSERT_TRUE(Play("LV_544"));
    const auto drag = Mechanic(1)->GetTransform();
    const auto start = PositionOf(Mechanic(1));
    const engine::Vector2 aside{start.x + 150.f, start.y + 100.f};
    Drag(start, aside);
    Release(aside);
    EXPECT_NEAR(drag->Position().XY().x, start.x, 1e-3f) << "moved before the tap";

    TapMechanic(0);
    EXPECT_FALSE(Mechanic(0)->GetSceneObject()->ActiveSelf());
    // The same press point and path as before the tap, so the tap alone accounts for the item
    // moving now.
    Drag(start, aside);
    Release(aside);
    RunFor(1.f);
    EXPECT_NEAR(drag->Position().XY().x, aside.x, 1e-3f);
    EXPECT_NEAR(drag->Position().XY().y, aside.y, 1e-3f);
    EXPECT_EQ(completions, 0);

    DragAlongHint(1);
    ExpectOneCompletionAfter({{}, 2.f});
    EXPECT_NEAR(drag->Position().x, 211.f, 1e-3f);
    EXPECT_NEAR(drag->Position().y, -85.f, 1e-3f);
}

TEST_F(CustomTapLaterRange, Level503WrongCardsTurnFaceUpAndStaySo) {
    ASSERT_TRUE(Play("LV_503"));
    // tap6 is the fifth wrong card: backs and faces 4.
    const auto back = Object("Art/backSprites_4")->GetSceneObject();
    const auto front = Object("Art/frontSprites_4")->GetSceneObject();
    ASSERT_TRUE(back->ActiveSelf());
    ASSERT_FALSE(front->ActiveSelf());
    for (int press = 0; press < 2; ++press) {
        TapObject("Mechanics/tap6");
        RunFor(0.5f);
        EXPECT_FALSE(back->ActiveSelf());
        EXPECT_TRUE(front->ActiveSelf());
    }
    EXPECT_FALSE(Object("Art/frontSprites_3")->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(CurrentAnimation(), 0);
}

TEST_F(CustomTapLaterRange, Level608FakeTapsPlayTheirPlaceAndTheRealTapPlaysFour) {
    ASSERT_TRUE(Play("LV_608"));
    // Pressed out of order so that the animation must come from the tap's own index: tap 2 goes
    // first and gives 3, where a count of presses would give 1.
    for (int j : {2, 0, 1}) {
        SCOPED_TRACE("fake tap " + std::to_string(j));
        TapObject("Mechanics/fakeTaps_" + std::to_string(j));
        EXPECT_EQ(CurrentAnimation(), j + 1);
    }
    EXPECT_EQ(completions, 0);
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 4);
    ExpectOneCompletionAfter({{}, 1.f});
}

TEST_F(CustomTapLaterRange, Level580DragIsHiddenUntilTheTapAndDrawnAboveWhileHeld) {
    ASSERT_TRUE(Play("LV_580"));
    EXPECT_FALSE(Mechanic(1)->GetSceneObject()->ActiveSelf());
    TapMechanic(0);
    ASSERT_TRUE(Mechanic(1)->GetSceneObject()->ActiveSelf());

    const auto sprite = level->Mechanics.at(1)->MechanicExtras->itemSprite;
    ASSERT_TRUE(sprite);
    const auto at = PositionOf(Mechanic(1));
    // Pressing without moving is enough to raise the sprite, and releasing on the same spot puts
    // its order back without completing.
    Press(at);
    EXPECT_EQ(sprite->SortingOrder(), 20);
    Release(at);
    EXPECT_EQ(sprite->SortingOrder(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(CustomTapLaterRange, Level600InsideAnimatesOutsideLocksAndOnlyItemOneOutsideCompletes) {
    ASSERT_TRUE(Play("LV_600"));
    // Each item has a skeleton of its own, so CurrentAnimation, which reads the level's, cannot
    // tell the items apart.
    const auto animation = [this](int item) {
        return game::SkeletonTools::GetCurrentAnimationIndex(
            SkeletonAt("Art/skeletons_" + std::to_string(item)));
    };
    TapObject("Mechanics/tapsInside_1");
    EXPECT_EQ(animation(1), 3);
    EXPECT_EQ(completions, 0);

    TapObject("Mechanics/tapsOutside_0");
    EXPECT_EQ(animation(0), 2);
    EXPECT_FALSE(Object("Art/capSprites_0")
                     ->GetSceneObject()
                     ->GetComponent<engine::SpriteRenderer>()
                     ->Enabled());
    TapObject("Mechanics/tapsInside_0");
    EXPECT_EQ(animation(0), 2) << "item 0 is locked";
    EXPECT_EQ(completions, 0);

    // Item 1 was pressed inside earlier and still answers outside: an inside press does not lock
    // its item, as the outside press did for item 0.
    TapObject("Mechanics/tapsOutside_1");
    EXPECT_EQ(animation(1), 4);
    ExpectOneCompletionAfter({{}, 1.f});
}

TEST_F(CustomTapLaterRange, Level628DecoyDragsAreHintedButGoBackAndCompleteNothing) {
    ASSERT_TRUE(Play("LV_628"));
    ASSERT_EQ(level->Mechanics.size(), 3u);
    for (std::size_t decoy : {1u, 2u}) {
        SCOPED_TRACE("decoy " + std::to_string(decoy));
        const auto start = PositionOf(Mechanic(decoy));
        EXPECT_EQ(level->LevelHint->Hints.at(decoy)->Locations.front()->Position().XY().x,
                  start.x);
        DragAlongHint(decoy);
        // Two seconds cover the way back, after which the decoy must be at its starting point.
        RunFor(2.f);
        EXPECT_NEAR(PositionOf(Mechanic(decoy)).x, start.x, 1e-3f);
        EXPECT_NEAR(PositionOf(Mechanic(decoy)).y, start.y, 1e-3f);
    }
    EXPECT_EQ(completions, 0);
    TapMechanic(0);
    ExpectOneCompletionAfter({{}, 1.f});
}

} // namespace CustomTapLaterRangeTest
