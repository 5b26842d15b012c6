// The tap and x-ray levels on their shipped assets, each solved by following its hint.
#include "tests/game/levels/scripts/ShippedLevelFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LevelRow {
    const char* className;
    const char* remoteName;
    testing_support::TableDelay delay;
    /// The animation current once the completion and its callback have run.
    int animation;
};

// Transcribed from the level tables, not from the scripts.
const std::vector<LevelRow> kTapAndXRayLevels = {
    {"JB_6", "JB_6", {{1}, -2.f}, 1},    {"Level_1", "LV_1", {{1}}, 1},
    {"Level_20", "LV_20", {{1}}, 1},     {"Level_176", "LV_176", {{}, 2.f}, 1},
    {"Level_199", "LV_199", {{1}}, 1},   {"Level_217", "LV_217", {{1}}, 1},
    {"Level_218", "LV_218", {{1}}, 1},   {"Level_3", "LV_3", {{1}}, 1},
    {"Level_31", "LV_31", {{1}}, 1},     {"Level_32", "LV_32", {{1}, -4.f}, 1},
    {"Level_126", "LV_126", {{1}}, 1},   {"Level_151", "LV_151", {{1}}, 1},
    {"Level_153", "LV_153", {{1}}, 1},   {"Level_277", "LV_277", {{1}}, 1},
    {"Level_293", "LV_293", {{1}}, 1},   {"Level_316", "LV_316", {{1}}, 1},
    {"Level_324", "LV_324", {{1}}, 1},   {"Level_329", "LV_329", {{1}}, 1},
    {"Level_339", "LV_339", {{1}}, 1},   {"Level_344", "LV_344", {{1}}, 1},
    {"Level_75", "LV_75", {{1}}, 1},     {"Level_81", "LV_81", {{}, 2.f}, 1},
    {"Level_84", "LV_84", {{}, 2.f}, 1}, {"Level_86", "LV_86", {{1}}, 1},
    {"Level_448", "LV_448", {{1}}, 1},   {"Level_482", "LV_482", {{1}}, 1},
};

class TapAndXRayLevel : public testing_support::ShippedLevelTest,
                        public ::testing::WithParamInterface<LevelRow> {};

TEST_P(TapAndXRayLevel, FollowingItsHintCompletesItOnceWithItsRowsDelayAndAnimation) {
    const auto& row = GetParam();
    ASSERT_TRUE(Play(row.remoteName));
    EXPECT_EQ(RegisteredName(), row.className);
    EXPECT_EQ(completions, 0);

    FollowHint();
    ExpectOneCompletionAfter(row.delay);
    if (HasFatalFailure()) return;
    EXPECT_EQ(CurrentAnimation(), row.animation);

    // Doing it again, and the x-ray lens's pending one-second timer, complete nothing more.
    FollowHint();
    RunFor(1.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(delays.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, TapAndXRayLevel, ::testing::ValuesIn(kTapAndXRayLevels),
                         [](const auto& row) { return std::string(row.param.className); });

} // namespace
