/*
 * Drives the ad page of the debug console the way a user would, by pressing its buttons and
 * reading its rows. Each test first opens the page through the fixture, then looks up rows by
 * label within the "Kestrow" category. State is changed from the other side, through the simulated
 * service's events or the ad objects, and the rows are read again to see that they follow.
 */
#include "engine/extras/console/DebugConsole.h"
#include "framework/clock/DateTimeUtility.h"
#include "services/ads/KestrowDebugger.h"
#include "tests/services/ads/AdsFixture.h"

#include <gmock/gmock.h>

#include <sstream>

namespace services::testing_ads {

using engine::DebugConsole;

class KestrowDebuggerTest : public AdsTest {
protected:
    // Sets up the console before the module starts and the page is initialized, then runs 5.2
    // seconds of frames before expanding the optional rows. A failed assertion here leaves just
    // this helper, not the calling test. A test that needs its own service settings writes them
    // before calling this.
    void OpenPage() {
        DebugConsole::Current().SetUp();
        Start();
        KestrowDebugger::Instance().Initialize();
        RunFor(5.2f);
        ASSERT_TRUE(DebugConsole::Current().PressButton("ExpandOptions", "Kestrow"));
    }
    // The placeholder keeps an absent row apart from a row that exists but has nothing to show,
    // which the record rows below depend on.
    static std::string Read(const std::string& row) {
        return DebugConsole::Current().ReadValue(row, "Kestrow").value_or("<missing>");
    }
};

// Compares a written table of priorities and labels with the rows on the page. It works in one
// direction: a listed row must exist with its priority, while an extra row on the page goes
// unnoticed. Labels must match in full, and most of the app open rows carry no format prefix, for
// example 406 IsLoading beside 303 RewardedVideoIsLoading.
TEST_F(KestrowDebuggerTest, EveryOptionalRowHasItsPriority) {
    OpenPage();
    // "<priority> <label>" rows; the gaps in the numbering are deliberate.
    const std::string expected =
        "1 OpenDebugMenu 100 BannerRetryAttempt 101 AutoLoadBannerAfterInit "
        "102 AutoShowBannerAfterLoad 103 BannerIsLoading 104 BannerIsLoaded 105 BannerIsShowing "
        "140 BannerSource 141 BannerRevenue 142 BannerLoadingDuration 143 BannerWaterfallLatency "
        "144 BannerId 145 BannerTag 146 BannerCreativeId 147 BannerEcpm 148 BannerEcpmInDollar "
        "149 BannerEcpmEventThresholds 150 BannerCumulativeRevenueEventThresholds 160 BannerLoad "
        "161 BannerShow 162 BannerHide 163 BannerDestroy 200 InterstitialRetryAttempt "
        "201 AutoLoadInterstitialAfterInit 202 AutoLoadInterstitialAfterClose "
        "203 FirstInterstitialShowCap 204 InterstitialShowCap 206 InterstitialIsLoading "
        "207 InterstitialIsLoaded 208 InterstitialIsShowing 209 InterstitialIsCapped "
        "210 InterstitialCooldown 211 InterstitialNextShowTime 240 InterstitialSource "
        "241 InterstitialRevenue 242 InterstitialLoadingDuration 243 InterstitialWaterfallLatency "
        "244 InterstitialId 245 InterstitialTag 246 InterstitialCreativeId 247 InterstitialEcpm "
        "248 InterstitialEcpmInDollar 249 InterstitialEcpmEventThresholds "
        "250 InterstitialCumulativeRevenueEventThresholds 260 InterstitialLoad "
        "261 InterstitialShow 300 RewardedVideoRetryAttempt 301 AutoLoadRewardedVideoAfterInit "
        "302 AutoLoadRewardedVideoAfterClose 303 RewardedVideoIsLoading "
        "304 RewardedVideoIsLoaded 305 RewardedVideoIsShowing 340 RewardedVideoSource "
        "341 RewardedVideoRevenue 342 RewardedVideoLoadingDuration "
        "343 RewardedVideoWaterfallLatency 344 RewardedVideoId 345 RewardedVideoTag "
        "346 RewardedVideoCreativeId 347 RewardedVideoEcpm 348 RewardedVideoEcpmInDollar "
        "349 RewardedVideoEcpmEventThresholds 350 RewardedVideoCumulativeRevenueEventThresholds "
        "360 RewardedVideoLoad 361 RewardedVideoShow 400 AppOpenRetryAttempt "
        "402 AutoLoadAppOpenAfterInit 403 AutoLoadAppOpenAfterClose 404 FirstAppOpenShowCap "
        "405 AppOpenShowCap 406 IsLoading 407 IsLoaded 408 IsShowing 409 IsCapped 410 Cooldown "
        "411 NextShowTime 440 Source 441 Revenue 442 LoadingDuration 443 WaterfallLatency 444 Id "
        "445 Tag 446 CreativeId 447 Ecpm 448 EcpmInDollar 449 AppOpenEcpmEventThresholds "
        "450 AppOpenCumulativeRevenueEventThresholds 460 Load 461 Show 500 MrecRetryAttempt "
        "501 AutoLoadMrecAfterInit 503 MrecIsLoading 504 MrecIsLoaded 505 MrecIsShowing "
        "540 MrecSource 541 MrecRevenue 542 MrecLoadingDuration 543 MrecWaterfallLatency "
        "544 MrecId 545 MrecTag 546 MrecCreativeId 547 MrecEcpm 548 MrecEcpmInDollar "
        "549 MrecEcpmEventThresholds 550 MrecCumulativeRevenueEventThresholds 560 MrecLoad "
        "561 MrecShow 562 MrecHide 563 MrecDestroy 600 TestTag 601 ClearTestTag 602 FirstSession "
        "608 CumulativeEcpmEvents 609 MaxEcpmThreshold 611 SendEcpmEventsToAdjust "
        "612 SendAdRevenueEventsToAdjust 613 SendEcpmEventsToFirebase "
        "614 SendAdRevenueEventsToFirebase 617 OpenMediationDebuggerOnTestDevices";
    // The stream splits on whitespace, so a label in the table can't contain a space. A token that
    // isn't a number where a priority belongs ends the loop early, and the entries after it go
    // unchecked.
    std::istringstream rows(expected);
    int priority = 0;
    std::string label;
    int checked = 0;
    const auto shown = DebugConsole::Current().Rows();
    while (rows >> priority >> label) {
        SCOPED_TRACE(label);
        // The category is part of the match because the console may hold rows of the same name
        // under another one.
        const auto row = std::find_if(shown.begin(), shown.end(), [&](const auto& r) {
            return r.category == "Kestrow" && r.name == label;
        });
        // Stops the test at the first absent row, since the iterator is dereferenced next. A wrong
        // priority is merely recorded and the loop goes on.
        ASSERT_NE(row, shown.end());
        EXPECT_EQ(row->sortPriority, priority);
        ++checked;
    }
    // Without this, a table from which nothing could be read would pass.
    EXPECT_GT(checked, 0);
}

// Contrasts two kinds of rows: those describing a loaded ad stay blank until the service reports
// one, while thresholds come from the configuration and are there at once, joined by commas
// without spaces.
TEST_F(KestrowDebuggerTest, RecordRowsAreEmptyUntilALoadAndThresholdsShowAtOnce) {
    OpenPage();
    EXPECT_EQ(Read("InterstitialSource"), "");
    EXPECT_EQ(Read("InterstitialEcpmEventThresholds"), "100,500,1000");
    EXPECT_EQ(Read("BannerCumulativeRevenueEventThresholds"), "50,100,200,300,500");
    EXPECT_EQ(Read("DummyMediationService"), "True");
    AdDTO ad;
    ad.Source = "network";
    // Raised on the simulated service's own ad object, so the value has to travel through the
    // module to reach the row.
    Dummy().Interstitial()->AdDataObtained.Raise(ad);
    EXPECT_EQ(Read("InterstitialSource"), "network");
}

TEST_F(KestrowDebuggerTest, CooldownRowsFollowTheCap) {
    OpenPage();
    EXPECT_EQ(Read("InterstitialIsCapped"), "False");
    EXPECT_EQ(Read("InterstitialCooldown"), "0");
    // No frames run between this call and the reads below, so the rows have to reflect the new
    // time without waiting for an update.
    Kestrow::Interstitial().SetNextShowTime(framework::DateTimeUtility::UtcNow() +
                                            engine::TimeSpan::FromSeconds(30));
    EXPECT_EQ(Read("InterstitialIsCapped"), "True");
    EXPECT_EQ(Read("InterstitialCooldown"), "30");
}

TEST_F(KestrowDebuggerTest, TheRewardedShowButtonLogsTheOutcomeWithTheTestTag) {
    // Withholding the reward makes the show end as aborted, which gives the log a definite outcome
    // to check.
    WriteDummyConfig({{"GiveRewardAfterRewardedVideo", false}});
    OpenPage();
    ASSERT_TRUE(DebugConsole::Current().SetValue("TestTag", "level_5", "Kestrow"));
    EXPECT_EQ(KestrowDebugger::TestTag(), "level_5");
    ASSERT_TRUE(DebugConsole::Current().PressButton("RewardedVideoLoad", "Kestrow"));
    // Gives the simulated load time to finish; showing comes after it.
    RunFor(3.1f);
    // Takes out the lines logged so far, so the outcome found below comes from the show button.
    TakeLines("Kestrow");
    ASSERT_TRUE(DebugConsole::Current().PressButton("RewardedVideoShow", "Kestrow"));
    EXPECT_TRUE(Logged("Kestrow", "O|Rewarded Video aborted"));
    ASSERT_TRUE(DebugConsole::Current().PressButton("ClearTestTag", "Kestrow"));
    EXPECT_EQ(KestrowDebugger::TestTag(), "");
}

} // namespace services::testing_ads
