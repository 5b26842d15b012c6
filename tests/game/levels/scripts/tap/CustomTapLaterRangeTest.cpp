// The later custom-tap levels' timing rules on their shipped assets: a debounced counter, an
// animation that starts after the completion has been called, and level sounds stopped after
// the press.
#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

namespace CustomTapLaterRangeTest {

class CustomTapLaterRange : public testing_support::ShippedLevelTest {};

TEST_F(CustomTapLaterRange, Level4CountsTwoQuickClicksOnceAndLoopsAnimationOneUntilTheNext) {
    ASSERT_TRUE(Play("LV_4"));
    TapMechanic(0);
    RunFor(1.2f);
    TapMechanic(0);
    EXPECT_EQ(level->CounterCurrentLevel, 1);
    EXPECT_EQ(CurrentAnimation(), 1);

    // Still animation 1 well past its length, and the tap still answers.
    RunFor(Duration(1) + 0.5f);
    EXPECT_EQ(CurrentAnimation(), 1);
    EXPECT_EQ(completions, 0);
    TapMechanic(0);
    EXPECT_EQ(CurrentAnimation(), 2);
    ExpectOneCompletionAfter({{2}});
}

class DelayedSwitch : public testing_support::ShippedLevelTest,
                      public ::testing::WithParamInterface<const char*> {};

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
    ASSERT_EQ(looping(), 1);

    TapMechanic(0);
    RunFor(0.4f);
    EXPECT_EQ(looping(), 1);
    RunFor(0.2f);
    EXPECT_EQ(looping(), 0);
}

} // namespace CustomTapLaterRangeTest
