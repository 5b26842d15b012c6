#include "game/startup/utilities/LevelUtility.h"

#include "framework/core/DeviceClock.h"
#include "framework/runtime/PauseStateManager.h"
#include "game/startup/PlayerDataManager.h"
#include "game/startup/utilities/PlayerData.h"
#include "services/analytics/Pellmor.h"
#include "tests/services/analytics/FakeAdjustAnalyticsService.h"
#include "tests/support/ShippedFrameworkFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace game::GameUtilities {
namespace {

using std::chrono::seconds;

/// The level helpers on a device clock the test moves by hand.
class LevelUtilityTest : public testing_support::ShippedFrameworkTest {
protected:
    LevelUtilityTest() {
        framework::DeviceClock::SetSource([this] { return now_; });
    }
    void TearDown() override {
        ShippedFrameworkTest::TearDown();
        framework::DeviceClock::SetSource({});
    }
    void Pass(seconds span) { now_ += span; }
    void Pause(bool paused) { framework::PauseStateManager::Paused().SetValue(paused); }

    framework::DeviceClock::TimePoint now_{seconds(1'800'000'000)};
};

TEST_F(LevelUtilityTest, TheTimerLeavesOutThePauses) {
    LevelUtility::StartLevelTimer();
    Pass(seconds(10));
    Pause(true);
    Pass(seconds(3));
    Pause(false);
    Pass(seconds(20));
    Pause(true);
    Pass(seconds(5));
    Pause(false);
    Pass(seconds(22));
    EXPECT_DOUBLE_EQ(LevelUtility::StopLevelTimer(), 52.0);
    EXPECT_EQ(Log().Count("Level had been paused for 3 seconds."), 1);
    EXPECT_DOUBLE_EQ(LevelUtility::StopLevelTimer(), 0.0) << "the fresh record has no start";
}

TEST_F(LevelUtilityTest, StoppingANeverStartedTimerLogsAndGivesZero) {
    EXPECT_DOUBLE_EQ(LevelUtility::StopLevelTimer(), 0.0);
    EXPECT_EQ(Log().Count("Timer has not been started."), 1);
}

TEST_F(LevelUtilityTest, OneLevelAtATime) {
    auto first = std::make_shared<LevelBase>();
    auto second = std::make_shared<LevelBase>();
    std::vector<std::string> calls;
    LevelUtility::LoadLevel(
        first, [&] { calls.push_back("loaded"); }, [&] { calls.push_back("loading"); });
    LevelUtility::LoadLevel(second);
    EXPECT_EQ(LevelUtility::CurrentLevel(), first);
    EXPECT_EQ(Log().Count("Current Level is not unloaded!"), 1);
    LevelUtility::UnloadCurrentLevel([&] {
        calls.push_back(LevelUtility::CurrentLevel() ? "unloaded, still current" : "unloaded");
    });
    first->UnLoaded();
    LevelUtility::UnloadCurrentLevel();
    EXPECT_EQ(Log().Count("CurrentLevel is already null"), 1);
    EXPECT_THAT(calls, testing::ElementsAre("loading", "unloaded"));
}

TEST_F(LevelUtilityTest, LevelUpCountsSavesWhenAskedAndSendsTheAdjustEvent) {
    auto adjust = std::make_shared<services::testing_analytics::FakeAdjustAnalyticsService>();
    services::Pellmor::RegisterService(adjust);
    PlayerDataManager::Instance().Initialize();
    LevelUtility::LevelUpExtraParameters().Set("source", "test");
    LevelUtility::LevelUp(true, true);
    LevelUtility::LevelUp(false);
    EXPECT_EQ(PlayerData::Level(), 3u);
    EXPECT_THAT(adjust->sent, testing::ElementsAre("level2_up"));
    EXPECT_TRUE(LevelUtility::LevelUpExtraParameters().empty()) << "cleared in every case";
}

} // namespace
} // namespace game::GameUtilities
