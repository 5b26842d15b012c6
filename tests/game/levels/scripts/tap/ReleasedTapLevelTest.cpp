// What a custom-tap level leaves behind once it is released mid-play (the hub's reset, as the
// home button does): the wrong-answer cross it showed, and the endless tweens it started.
#include "engine/tween/TweenRunner.h"
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace ReleasedTapLevelTest {

class ReleasedTapLevel : public testing_support::ShippedLevelTest {
protected:
    /// The running level released as the hub's reset does, and its object gone.
    void Release() {
        Hub().OnResetScreen.Raise();
        RunFor(0.1f);
        ASSERT_FALSE(level) << "the level's object is destroyed";
    }
};

struct CrossRow {
    const char* remoteName;
    /// The press that is a wrong answer at load.
    const char* wrongPress;
};

class CrossOfAReleasedLevel : public ReleasedTapLevel,
                              public ::testing::WithParamInterface<CrossRow> {};

TEST_P(CrossOfAReleasedLevel, GoesWithTheLevel) {
    ASSERT_TRUE(Play(GetParam().remoteName));
    TapObject(GetParam().wrongPress);
    ASSERT_TRUE(CrossShown());
    RunFor(0.5f);
    ASSERT_NO_FATAL_FAILURE(Release());
    EXPECT_FALSE(CrossShown());
    RunFor(1.f);
    EXPECT_FALSE(CrossShown());
}

INSTANTIATE_TEST_SUITE_P(Rows, CrossOfAReleasedLevel,
                         ::testing::Values(CrossRow{"LV_582", "Mechanics/submitTap"},
                                           CrossRow{"LV_606", "Mechanics/submitTap"},
                                           CrossRow{"LV_607", "Mechanics/submitTap"},
                                           CrossRow{"LV_589", "Mechanics/tap"}),
                         [](const auto& row) { return std::string(row.param.remoteName); });

class TweensOfAReleasedLevel : public ReleasedTapLevel,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(TweensOfAReleasedLevel, Stop) {
    ASSERT_TRUE(Play(GetParam()));
    RunFor(1.f);
    const auto running = engine::TweenRunner::Current().ActiveCount();
    ASSERT_NO_FATAL_FAILURE(Release());
    // Longer than any of the panels' own tweens; the game's own endless ones stay.
    RunFor(10.f);
    EXPECT_EQ(engine::TweenRunner::Current().ActiveCount(), running - 1)
        << "the level's loop ends with it";
}

INSTANTIATE_TEST_SUITE_P(Rows, TweensOfAReleasedLevel, ::testing::Values("LV_591", "LV_627"));

} // namespace ReleasedTapLevelTest
