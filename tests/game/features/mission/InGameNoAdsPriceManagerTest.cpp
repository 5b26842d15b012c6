// The timed no-ads reward: its start and replacement, its countdown, and what a restart finds.

#include "game/features/mission/InGameNoAdsPriceManager.h"

#include "engine/ui/Text.h"
#include "game/core/ui/UIManager.h"
#include "game/features/mission/InGameNoAdsPricePanel.h"
#include "tests/game/features/mission/MissionFixture.h"

namespace {

using engine::StoredPreferences;
using engine::TimeSpan;
using game::InGameNoAdsPriceManager;

// Drives the timed no-ads reward through the full game scene and judges it by stored preferences,
// panel text and log lines. A reward left over from an earlier run has to be stored before
// Start(), because the manager picks it up while the scene starts. The countdown moves with game
// time, which RunFor advances, while the stored end is a date compared with DateTime::Now; a clock
// offset therefore stands for time spent with the game closed.
class InGameNoAdsPriceManagerTest : public testing_mission::MissionTest {
protected:
    InGameNoAdsPriceManager& NoAds() { return *Root().InGameNoAdsPriceManager; }
    game::InGameNoAdsPricePanel& Panel() { return *Ui().InGameNoAdsPricePanel; }
    /// A reward stored as running, its end `toEnd` from now and `timeLeft` stored.
    static void StoreRunningReward(TimeSpan toEnd, TimeSpan timeLeft) {
        // Flag, end date and time left are separate keys, so a test can store an end and a time
        // left that disagree.
        StoredPreferences::SetInt("IsInGameNoAdsPriceActive", 1);
        StoredPreferences::SetString("InGameNoAdsTimeLeft", game::LiveEventClock::EndText(toEnd));
        StoredPreferences::SetString("InGameNoAdsTimerHours", timeLeft.ToString());
    }
};

TEST_F(InGameNoAdsPriceManagerTest, ARewardCountsDownOnGameTimeAndANewOneReplacesIt) {
    Start();
    EXPECT_FALSE(Panel().IsObjectActive());
    NoAds().StartInGameNoAdsPriceTimer(TimeSpan::FromMinutes(10));
    EXPECT_EQ(InGameNoAdsPriceManager::IsInGameNoAdsPriceActive(), 1);
    EXPECT_TRUE(Panel().IsObjectActive());
    EXPECT_EQ(Panel()._timeLeftText->GetText(), "0d:00h:10m");
    EXPECT_EQ(Log().Count("InGameNoAds: Hours Set:00:10:00"), 1);
    // Slightly over one second gives exactly one tick: 00:10:00 becomes 00:09:59, and the panel,
    // which drops seconds, already falls from 10m to 09m.
    RunFor(1.05f);
    EXPECT_EQ(StoredPreferences::GetString("InGameNoAdsTimerHours"), "00:09:59");
    EXPECT_EQ(Panel()._timeLeftText->GetText(), "0d:00h:09m");

    NoAds().StartInGameNoAdsPriceTimer(TimeSpan::FromHours(6));
    // With 00:09:59 still running, adding would give 06:09:59.
    EXPECT_EQ(NoAds().InGameNoAdsTimerHoursCached(), TimeSpan::FromHours(6))
        << "replaced, not added";
    const auto end = engine::DateTime::Parse(StoredPreferences::GetString("InGameNoAdsTimeLeft"));
    ASSERT_TRUE(end);
    // 0.001 hours is 3.6 seconds, the slack for clock time passing between storing the end and
    // this check.
    EXPECT_NEAR((*end - engine::DateTime::Now()).TotalHours(), 6.0, 0.001);
}

TEST_F(InGameNoAdsPriceManagerTest, ARewardThatRunsOutInGameHidesItsPanel) {
    Start();
    NoAds().StartInGameNoAdsPriceTimer(TimeSpan::FromSeconds(2));
    RunFor(2.5f);
    EXPECT_EQ(InGameNoAdsPriceManager::IsInGameNoAdsPriceActive(), 0);
    EXPECT_FALSE(Panel().IsObjectActive());
    EXPECT_EQ(Log().Count("InGameNoAds: Over in game"), 1);
}

TEST_F(InGameNoAdsPriceManagerTest, ARestartResumesWithTheSmallerTimeLeftUntilANewEnd) {
    // The end lies 8 minutes away but only 5 minutes are stored as left. The smaller value wins,
    // and the stored end is then rewritten to match it.
    StoreRunningReward(TimeSpan::FromMinutes(8), TimeSpan::FromMinutes(5));
    Start();
    EXPECT_EQ(NoAds().InGameNoAdsTimerHoursCached(), TimeSpan::FromMinutes(5));
    EXPECT_TRUE(Panel().IsObjectActive());
    EXPECT_EQ(Panel()._timeLeftText->GetText(), "0d:00h:05m");
    const auto end = engine::DateTime::Parse(StoredPreferences::GetString("InGameNoAdsTimeLeft"));
    ASSERT_TRUE(end);
    // The device clock runs on while the test does.
    EXPECT_LE((*end - engine::DateTime::Now()).TotalMinutes(), 5.0);
    EXPECT_GT((*end - engine::DateTime::Now()).TotalMinutes(), 4.9);
}

TEST_F(InGameNoAdsPriceManagerTest, ARewardWhoseEndHasPassedAtStartIsOver) {
    struct Row {
        const char* name;
        const char* storedEnd; // empty: ten minutes after the reward began
    };
    const Row rows[] = {
        {"closed for 20 minutes during 10", ""},
        {"end no longer reads", "29.12.2026 07:00:00"},
    };
    Start();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row must begin on the unshifted clock. If the 20 minutes of the previous row stayed
        // on, the new end would lie at 30 minutes and 10 would still be left after the shift
        // below.
        engine::DateTime::SetClockOffset({});
        NoAds().StartInGameNoAdsPriceTimer(TimeSpan::FromMinutes(10));
        if (*row.storedEnd) StoredPreferences::SetString("InGameNoAdsTimeLeft", row.storedEnd);
        engine::DateTime::SetClockOffset(TimeSpan::FromMinutes(20));
        // The log keeps growing across rows, so each row compares with the count before its own
        // restart.
        const int overBefore = Log().Count("InGameNoAds: Over offline");
        NoAds().Initialize(game::GameManager::Instance); // as the next start does
        EXPECT_EQ(InGameNoAdsPriceManager::IsInGameNoAdsPriceActive(), 0);
        EXPECT_FALSE(Panel().IsObjectActive());
        EXPECT_EQ(Log().Count("InGameNoAds: Over offline"), overBefore + 1);
    }
    // An unreadable end also finishes the reward, but adds this log line; a readable end in the
    // past does not.
    EXPECT_EQ(Log().Count("\"InGameNoAdsTimeLeft\" does not read as a date"), 1);
}

TEST_F(InGameNoAdsPriceManagerTest, ItsTimeLeftIsKeptApartFromTheMissions) {
    StoreRunningMission(10, TimeSpan::FromHours(10));
    Start();
    ASSERT_TRUE(RunUntilLevelPlays());
    NoAds().StartInGameNoAdsPriceTimer(TimeSpan::FromMinutes(10));
    // Two ticks pass for both countdowns; writing the reward's minutes under the mission's key
    // would drop it far below nine hours.
    RunFor(2.05f);
    const auto missionLeft =
        engine::TimeSpan::Parse(StoredPreferences::GetString("EventTimerHours"));
    ASSERT_TRUE(missionLeft);
    EXPECT_GT(*missionLeft, TimeSpan::FromHours(9));
    EXPECT_EQ(StoredPreferences::GetString("InGameNoAdsTimerHours"), "00:09:58");
}

} // namespace
