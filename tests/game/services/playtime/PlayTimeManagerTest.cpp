/*
 * Checks how an install time is stored as JSON and how two separate conditions, hours since
 * install and accumulated play time, open the super-no-ads offer. Stored values must be written
 * before Start(), because the scene evaluates them as it starts. The two conditions keep separate
 * shown flags in PlayerData, so one can be spent while the other still counts.
 */
#include "game/services/playtime/PlayTimeManager.h"

#include "engine/storage/StoredPreferences.h"
#include "engine/text/DateTime.h"
#include "engine/time/Time.h"
#include "game/core/data/PlayerData.h"
#include "game/services/offers/ProgressionOfferPanel.h"
#include "game/services/playtime/JsonDateTime.h"
#include "sdk/remote/RemoteValues.h"
#include "tests/support/GameSceneFixture.h"

#include <nlohmann/json.hpp>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using game::JsonDateTime;
using game::PlayerData;

TEST(JsonDateTime, KeepsAMomentAsACompactFileTime) {
    const auto moment = *DateTime::FromParts({2026, 3, 14, 9, 26, 53}, engine::DateTimeKind::Local);
    const auto stored = JsonDateTime::FromDateTime(moment);
    EXPECT_EQ(stored.value, *moment.ToFileTime());
    EXPECT_EQ(stored.ToJson(), "{\"value\":" + std::to_string(stored.value) + "}");
    const auto back = JsonDateTime::FromJson(stored.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToDateTime()->Ticks(), moment.Ticks());
    // Inputs that must give no value: empty text, an object without the key, a number held as a
    // string, an array, and text that is not JSON.
    for (const char* bad : {"", "{}", "{\"value\":\"12\"}", "[1]", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(JsonDateTime::FromJson(bad));
    }
}

/// The shipped game scene with the offer switch on and a known install time and play time.
class PlayTime : public testing_support::GameSceneTest {
protected:
    void TearDown() override {
        GameSceneTest::TearDown();
        sdk::RemoteValues::Clear();
    }
    // Opens the remote switch first, so that a closed panel in these tests comes from the time
    // conditions and not from the switch.
    void Start() {
        sdk::RemoteValues::Set({{"IsOfferConditionsActive", true}});
        StartGameScene();
    }
    game::PlayTimeManager& Manager() { return *Root().PlayTimeManager; }
    bool SuperNoAdsOpen() {
        auto& panel = *Ui().ProgressionOfferPanel;
        return panel.IsOpen(panel.superNoAdsOfferPanel);
    }
    // Stores a moment counted back from now in the same JSON form the game reads. Fractions work,
    // so 48.5 lands half an hour past the 48 hour wait.
    static void InstalledHoursAgo(double hours) {
        PlayerData::SetInstallTime(
            JsonDateTime::FromDateTime(DateTime::Now() - TimeSpan::FromHours(hours)).ToJson());
    }
};

TEST_F(PlayTime, AFirstStartStoresTheInstallTimeAndOpensNothing) {
    // The clock is read before the start and again after it. The stored time must lie between the
    // two readings, which avoids expecting an exact moment.
    const auto before = *DateTime::Now().ToFileTime();
    Start();
    const auto stored = JsonDateTime::FromJson(PlayerData::InstallTime());
    ASSERT_TRUE(stored) << PlayerData::InstallTime();
    EXPECT_GE(stored->value, before);
    EXPECT_LE(stored->value, *DateTime::Now().ToFileTime());
    EXPECT_FALSE(SuperNoAdsOpen());
    EXPECT_EQ(PlayerData::IsInstallTimeSuperNoAdsPackOfferShown(), 0);
}

TEST_F(PlayTime, ALaterStartBeforeTheHoursOpensNothing) {
    InstalledHoursAgo(47); // the shipped scene waits 48 hours
    Start();
    EXPECT_FALSE(SuperNoAdsOpen());
    EXPECT_EQ(PlayerData::IsInstallTimeSuperNoAdsPackOfferShown(), 0);
}

TEST_F(PlayTime, PastTheHoursTheOfferOpensAndIsRememberedAsShown) {
    InstalledHoursAgo(48.5);
    Start();
    EXPECT_TRUE(SuperNoAdsOpen());
    EXPECT_EQ(PlayerData::IsInstallTimeSuperNoAdsPackOfferShown(), 1);
}

TEST_F(PlayTime, AnUnreadableInstallTimeIsReportedAndKept) {
    PlayerData::SetInstallTime("garbage");
    Start();
    // The text is left as it was and not replaced by a new install time, and the problem is logged
    // once.
    EXPECT_EQ(PlayerData::InstallTime(), "garbage");
    EXPECT_EQ(Log().Count("unreadable InstallTime"), 1);
    EXPECT_FALSE(SuperNoAdsOpen());
}

TEST_F(PlayTime, PlayTimeAddsScaledTimeEveryFrameUntilTheOfferFires) {
    InstalledHoursAgo(1);
    // Ten seconds short of an hour. At scale 2, running 2 seconds adds 4 and gives 3594, where the
    // offer is still closed; 3.5 more seconds add 7 and give about 3601, where it is open.
    PlayerData::SetPlayerPlayTime(3590.f);
    // The install-time offer already fired in an earlier run: the play time still counts.
    PlayerData::SetIsInstallTimeSuperNoAdsPackOfferShown(1);
    Start();
    engine::Time::SetScale(2.f);
    RunFor(2.f);
    EXPECT_NEAR(PlayerData::PlayerPlayTime(), 3594.f, 0.1f) << "scaled seconds are stored";
    EXPECT_FALSE(SuperNoAdsOpen());
    RunFor(3.5f);
    EXPECT_TRUE(SuperNoAdsOpen());
    EXPECT_EQ(PlayerData::IsPlayTimeSuperNoAdsPackOfferShown(), 1);
    // Compared exactly, without a tolerance, because no time at all may be added after the offer
    // has fired.
    const float stopped = PlayerData::PlayerPlayTime();
    RunFor(1.f);
    EXPECT_EQ(PlayerData::PlayerPlayTime(), stopped) << "counting stops once it fired";
    // The scale is set through a static call and not through the scene, so it is put back to
    // normal here.
    engine::Time::SetScale(1.f);
}

} // namespace
