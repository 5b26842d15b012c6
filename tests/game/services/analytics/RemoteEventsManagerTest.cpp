/*
 * Runs level analytics over a started test level and reads what was sent from three places: the
 * Adjust fake, the Firebase recorder and the simulated Firebase SDK, which receives the playing
 * time. Level events are guarded by a stored flag with the same name as the Adjust event, so they
 * go out once; the playing time has no such guard. Tests call Start, usually clear the start
 * events, then raise hub events or call the manager directly.
 */
#include "game/services/analytics/RemoteEventsManager.h"

#include "engine/storage/StoredPreferences.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/features/specials/SpecialLevelChapter.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "services/analytics/Pellmor.h"
#include "tests/game/services/analytics/RecordingFirebaseService.h"
#include "tests/services/analytics/FakeAdjustAnalyticsService.h"
#include "tests/support/LevelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace game {
namespace {

using testing::ElementsAre;

/// Level analytics over the test levels, with recording Adjust and Firebase services and the
/// simulated Firebase SDK for the playing time.
class RemoteEventsManagerTest : public testing_support::LevelTest {
protected:
    RemoteEventsManagerTest() {
        // Registered in the constructor, before Start opens a level, so that the level's start
        // event already reaches both recorders.
        services::Pellmor::RegisterService(adjust_);
        services::Pellmor::RegisterService(firebase_);
        // The simulated SDK keeps its events in static state; it is cleared here and again in the
        // destructor so that tests do not see each other's events.
        sdk::FirebaseAnalytics::Reset();
        sdk::FirebaseApp::DefaultInstance();
    }
    ~RemoteEventsManagerTest() override {
        sdk::FirebaseAnalytics::Reset();
        sdk::FirebaseApp::Reset();
    }
    void Start() {
        StartWithOrder({"LV_1", "JB_2", "SB_3"});
        ASSERT_TRUE(RunUntilLevelPlays());
    }
    RemoteEventsManager& Events() { return *Root().RemoteEventsManager; }
    // Gives each playing-time event as "name=value name=value". The first parameter must hold a
    // 64-bit integer and the second a double, otherwise std::get throws. The double is printed
    // with six decimals, so tests compare only the start of the line.
    std::vector<std::string> PlayingTimes() const {
        std::vector<std::string> lines;
        for (const auto& event : sdk::FirebaseAnalytics::Events()) {
            if (event.name != "LevelPlayingDuration" || !event.parameters) continue;
            const auto& parameters = *event.parameters;
            lines.push_back(parameters.at(0).name + "=" +
                            std::to_string(std::get<std::int64_t>(parameters.at(0).value)) + " " +
                            parameters.at(1).name + "=" +
                            std::to_string(std::get<double>(parameters.at(1).value)));
        }
        return lines;
    }

    // Drops the events sent by Start. The playing times live in the SDK and are not touched.
    void ClearSent() {
        adjust_->sent.clear();
        firebase_->sent.clear();
    }

    std::shared_ptr<services::testing_analytics::FakeAdjustAnalyticsService> adjust_ =
        std::make_shared<services::testing_analytics::FakeAdjustAnalyticsService>();
    std::shared_ptr<testing_analytics::RecordingFirebaseService> firebase_ =
        std::make_shared<testing_analytics::RecordingFirebaseService>();
};

TEST_F(RemoteEventsManagerTest, TheStartEventCarriesTheLevelBeingStarted) {
    Start();
    EXPECT_THAT(adjust_->sent, ElementsAre("level1_start"));
    EXPECT_THAT(firebase_->sent, ElementsAre("LevelStart {LevelIndexName=Index, Value=1}"));
    EXPECT_EQ(engine::StoredPreferences::GetInt("level1_start"), 1);
}

TEST_F(RemoteEventsManagerTest, EachLevelEventIsSentOncePerInstallationThePlayingTimeEveryTime) {
    Start();
    ClearSent();
    RunFor(2.f);
    // The level end is raised twice: the second round must add a playing time but no further level
    // event.
    Hub().OnCompleteLevel.Raise();
    Hub().OnShowNextLevelPanel.Raise();
    Hub().OnCompleteLevel.Raise();
    Hub().OnShowNextLevelPanel.Raise();
    EXPECT_THAT(adjust_->sent, ElementsAre("level1_complete"));
    EXPECT_THAT(firebase_->sent, ElementsAre("LevelComplete {LevelIndexName=Index, Value=1}"));
    const auto times = PlayingTimes();
    ASSERT_EQ(times.size(), 2u);
    EXPECT_THAT(times[0], testing::StartsWith("LevelIndex=1 LevelPlayingDuration=2."));
}

TEST_F(RemoteEventsManagerTest, AStoredFlagStopsTheEventBeforeAnySend) {
    // Stored before Start, as if an earlier run had already sent the hint event.
    engine::StoredPreferences::SetInt("level1_hint", 1);
    Start();
    ClearSent();
    Events().DoOnClickHintButton();
    EXPECT_TRUE(adjust_->sent.empty());
    EXPECT_TRUE(firebase_->sent.empty());
}

TEST_F(RemoteEventsManagerTest, SpecialLevelsNameTheChapterAndSendTexts) {
    Start();
    ClearSent();
    auto chapter = std::make_shared<SpecialLevelChapter>();
    chapter->index = 2;
    // The special mode is set by hand instead of playing such a level. The chapter index goes out
    // unchanged, as 2, while the level index 2 is reported as level 3, giving "sc2_level3_hint".
    Levels().currentLevelMode = LevelMode::Special;
    Levels().currentSpecialLevelChapter = chapter;
    Levels().currentSpecialChapterLevelIndex = 2;
    Events().DoOnClickHintButton();
    EXPECT_THAT(adjust_->sent, ElementsAre("sc2_level3_hint"));
    EXPECT_THAT(firebase_->sent, ElementsAre("SpecialLevel_hint {ChapterIndex=2, LevelIndex=3}"));
    EXPECT_EQ(engine::StoredPreferences::GetInt("sc2_level3_hint"), 1);
}

} // namespace
} // namespace game
