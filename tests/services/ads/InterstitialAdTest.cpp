/*
 * Tests the ad module's interstitial, rewarded, app open and banner ads on top of the simulated
 * service. A test writes its settings, calls Start, loads an ad and runs 3.1 s to pass the default
 * 3 s delay, then shows it and checks events, state and log lines. Shows finish inside the call,
 * so no time needs to run after them. Two clocks matter: RunFor drives loads and retries, while
 * the show caps follow the device clock, moved by AdvanceDeviceClock.
 */
#include "framework/runtime/InternetConnectionManager.h"
#include "sdk/Scenario.h"
#include "tests/services/ads/AdsFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class InterstitialAdTest : public AdsTest {
protected:
    void LoadInterstitial() {
        Kestrow::Interstitial().Load();
        RunFor(3.1f);
        ASSERT_TRUE(Kestrow::Interstitial().IsLoaded());
    }
};

TEST_F(InterstitialAdTest, LoadsAfterTheSimulatedDelayAndClosesWithTrue) {
    Start();
    Kestrow::Interstitial().Load();
    RunFor(2.8f);
    EXPECT_TRUE(Kestrow::Interstitial().IsLoading());
    // 2.8 s leave the load pending; 0.3 s more make 3.1 s and complete it.
    RunFor(0.3f);
    EXPECT_TRUE(Kestrow::Interstitial().IsLoaded());
    std::vector<bool> closed;
    Kestrow::Interstitial().Closed.Subscribe([&](bool value) { closed.push_back(value); });
    const auto shown = Count(Kestrow::Interstitial().Shown);
    Kestrow::Interstitial().Show();
    EXPECT_EQ(*shown, 1);
    EXPECT_THAT(closed, ElementsAre(true));
    EXPECT_FALSE(Kestrow::Interstitial().IsShowing());
}

TEST_F(InterstitialAdTest, ACloseCapsTheNextShowAndReloadsOnlyWithAutoLoadAfterClose) {
    for (bool autoLoad : {true, false}) {
        SCOPED_TRACE(autoLoad);
        // Each pass needs a fresh module, because the cap and the load state would carry over. The
        // settings are written after the reset and before Start.
        ResetFramework();
        WriteKestrowConfig({{"InterstitialShowCap", 45}, {"AutoLoadInterstitialAfterClose", autoLoad}});
        Start();
        LoadInterstitial();
        Kestrow::Interstitial().Show();
        // Both effects of a close hang on the same setting: with auto load off, the show cap is
        // not started either.
        EXPECT_EQ(Kestrow::Interstitial().IsCapped(), autoLoad);
        EXPECT_EQ(Kestrow::Interstitial().IsLoading(), autoLoad);
        if (autoLoad) {
            EXPECT_NEAR(Kestrow::Interstitial().Cooldown(), 45, 0.5);
        }
    }
}

TEST_F(InterstitialAdTest, ACappedShowFailsWithoutAskingTheService) {
    WriteKestrowConfig({{"InterstitialShowCap", 90}});
    Start();
    LoadInterstitial();
    Kestrow::Interstitial().Show();
    // Lets the reload that followed the close finish, so the next show is held back by the cap and
    // not by a missing ad.
    RunFor(3.1f);
    // Moves the cap's clock: 90 - 1.5 leaves the 88.5 seconds expected in the warning. The 3.1 s
    // run above don't count towards it.
    AdvanceDeviceClock(1.5);
    // Drops the lines written so far, so the checks below see those of the capped show alone.
    TakeLines("Kestrow");
    TakeLines(DummyMediationService::kLoggerName);
    std::vector<std::string> order;
    Kestrow::Interstitial().FailedToShow.Subscribe([&] { order.push_back("FailedToShow"); });
    Kestrow::Interstitial().Capped.Subscribe([&] { order.push_back("Capped"); });
    Kestrow::Interstitial().Show();
    // FailedToShow comes first, so its handlers run before those of Capped.
    EXPECT_THAT(order, ElementsAre("FailedToShow", "Capped"));
    const auto lines = TakeLines("Kestrow");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], testing::StartsWith("W|Won't show interstitial. Wait 88.5 seconds..."));
    EXPECT_TRUE(TakeLines(DummyMediationService::kLoggerName).empty());
    // A capped show does not use up the ad; it can be shown once the cap has run out.
    EXPECT_TRUE(Kestrow::Interstitial().IsLoaded());
}

TEST_F(InterstitialAdTest, TheFirstSessionCapHoldsShowsBack) {
    // This cap applies from the start of the session, so the very first show is already refused.
    WriteKestrowConfig({{"FirstInterstitialShowCap", 60}});
    Start();
    LoadInterstitial();
    const auto capped = Count(Kestrow::Interstitial().Capped);
    Kestrow::Interstitial().Show();
    EXPECT_EQ(*capped, 1);
    AdvanceDeviceClock(59.5);
    EXPECT_TRUE(Kestrow::Interstitial().IsCapped());
    // Steps from 59.5 s to 60.5 s, across the 60 s limit.
    AdvanceDeviceClock(1);
    EXPECT_FALSE(Kestrow::Interstitial().IsCapped());
}

TEST_F(InterstitialAdTest, FailedLoadsRetryWithGrowingDelays) {
    WriteDummyConfig({{"LoadInterstitialSuccessfully", false}, {"LoadInterstitialDelay", 0}});
    Start();
    Kestrow::Interstitial().Load();
    // The waits double from 2 s and stay at 64 s. These seven add up to 190 s, and one more second
    // lets the seventh retry fail. With the first load that makes eight failures, hence eight
    // lines and an attempt count of 8; the eighth wait has begun but not ended.
    RunFor(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    std::vector<std::string> retries;
    for (const auto& line : TakeLines("Kestrow"))
        if (line.find("Retrying") != std::string::npos) retries.push_back(line);
    EXPECT_THAT(retries,
                ElementsAre("O|Retrying to load InterstitialAd in 2 seconds",
                            "O|Retrying to load InterstitialAd in 4 seconds",
                            "O|Retrying to load InterstitialAd in 8 seconds",
                            "O|Retrying to load InterstitialAd in 16 seconds",
                            "O|Retrying to load InterstitialAd in 32 seconds",
                            "O|Retrying to load InterstitialAd in 64 seconds",
                            "O|Retrying to load InterstitialAd in 64 seconds",
                            "O|Retrying to load InterstitialAd in 64 seconds"));
    EXPECT_EQ(Kestrow::Interstitial().RetryAttempt(), 8);
}

/// The simulated service reads its switches from the scenario, so a test can flip them.
class AdLoadRetryTest : public AdsTest {
protected:
    // Runs after the base constructor has written the asset. With the asset gone the service falls
    // back to the scenario.
    AdLoadRetryTest() { RemoveResource("Config/DummyMediationServiceConfig"); }
    ~AdLoadRetryTest() override { sdk::Scenario::Reset(); }
    // The format becomes part of the setting names: "Banner" gives LoadBannerSuccessfully and
    // LoadBannerDelay. A zero delay leaves the retry waits as the time that matters.
    static void LoadsSucceed(const std::string& format, bool succeed) {
        sdk::Scenario::Set({{"dummyMediation",
                             {{"Load" + format + "Successfully", succeed}, {"Load" + format + "Delay", 0}}}});
    }
};

TEST_F(AdLoadRetryTest, ASuccessfulLoadResetsTheRetryCount) {
    struct Row {
        const char* format;
        IAd& (*ad)();
        IAdLoadRetryHandler& (*retry)();
    };
    // Each ad is reached through two interfaces, one for loading and one for the retry count, so
    // every row carries two accessors to the same object. Captureless lambdas convert to the plain
    // function pointers.
    const Row rows[] = {
        {"Interstitial", [] () -> IAd& { return Kestrow::Interstitial(); },
         [] () -> IAdLoadRetryHandler& { return Kestrow::Interstitial(); }},
        {"RewardedVideo", [] () -> IAd& { return Kestrow::RewardedVideo(); },
         [] () -> IAdLoadRetryHandler& { return Kestrow::RewardedVideo(); }},
        {"Banner", [] () -> IAd& { return Kestrow::Banner(); },
         [] () -> IAdLoadRetryHandler& { return Kestrow::Banner(); }},
    };
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        LoadsSucceed(row.format, false);
        row.ad().Load();
        // The first load fails at once and waits 2 s; the retry then fails as well and starts a 4
        // s wait, due 6 s after the load.
        RunFor(2.5f);
        EXPECT_EQ(row.retry().RetryAttempt(), 2) << "the retry after 2 s failed too";
        // Switched while that second retry is still waiting. The following 4.5 s reach 7 s in
        // total, past the retry at 6 s.
        LoadsSucceed(row.format, true);
        RunFor(4.5f);
        EXPECT_TRUE(row.ad().IsLoaded());
        EXPECT_EQ(row.retry().RetryAttempt(), 0);
    }
}

TEST_F(InterstitialAdTest, AFailedShowOutsideTheCapLoadsAgainAsTheSettingsSay) {
    struct Row {
        const char* name;
        nlohmann::json dummy;
        nlohmann::json kestrow;
        IAdFullScreen& (*ad)();
        bool reloads;
    };
    // The same failing show is run with the default reload setting, with it turned off, and for
    // the app open ad. None of the rows sets a cap, so the failure comes from the service.
    const Row rows[] = {
        {"interstitial", {{"ShowInterstitialSuccessfully", false}}, nlohmann::json::object(),
         [] () -> IAdFullScreen& { return Kestrow::Interstitial(); }, true},
        {"interstitial without auto load", {{"ShowInterstitialSuccessfully", false}},
         {{"AutoLoadInterstitialAfterClose", false}},
         [] () -> IAdFullScreen& { return Kestrow::Interstitial(); }, false},
        {"app open", {{"ShowAppOpenSuccessfully", false}}, nlohmann::json::object(),
         [] () -> IAdFullScreen& { return Kestrow::AppOpen(); }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        WriteDummyConfig(row.dummy);
        WriteKestrowConfig(row.kestrow);
        Start();
        auto& ad = row.ad();
        ad.Load();
        RunFor(3.1f);
        ASSERT_TRUE(ad.IsLoaded());
        const auto failed = Count(ad.FailedToShow);
        // The cap events belong to a separate interface, reached by a cast across from the
        // full-screen one. On a reference the cast throws if the ad does not implement it.
        const auto capped = Count(dynamic_cast<IAdCapHandler&>(ad).Capped);
        ad.Show();
        EXPECT_EQ(*failed, 1);
        EXPECT_EQ(*capped, 0);
        // A failed show reloads like a closed one, and the interstitial obeys the same
        // AutoLoadInterstitialAfterClose setting.
        EXPECT_EQ(ad.IsLoading(), row.reloads);
    }
}

TEST_F(InterstitialAdTest, OfflineFailuresAreNotRetried) {
    framework::InternetConnectionManager::RunStartupHook();
    Start();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Time for the connection manager to notice that the network is gone. Without it, the load
    // could still count as an online one.
    RunFor(2.5f);
    TakeLines(DummyMediationService::kLoggerName);
    const auto failed = Count(Kestrow::Interstitial().FailedToLoad);
    Kestrow::Interstitial().Load();
    // Long enough for retries after 2 s and 6 s to show up, had any been scheduled.
    RunFor(10.0f);
    EXPECT_EQ(*failed, 1);
    EXPECT_EQ(Kestrow::Interstitial().RetryAttempt(), 0);
    EXPECT_THAT(TakeLines("Kestrow"), Not(Contains(HasSubstr("Retrying"))));
    EXPECT_THAT(TakeLines(DummyMediationService::kLoggerName), testing::IsEmpty());
}

TEST_F(InterstitialAdTest, AShowingBannerIsHiddenAndShownAgainBeforeClosed) {
    WriteKestrowConfig({{"AutoLoadBannerAfterInit", true}});
    Start();
    LoadInterstitial();
    // The banner's automatic load began in Start, so the time run for the interstitial completes
    // it too, and the banner shows itself.
    ASSERT_TRUE(Kestrow::Banner().IsShowing());
    bool bannerHiddenWhileShown = false;
    bool bannerBackAtClose = false;
    Kestrow::Banner().Hidden.Subscribe([&] { bannerHiddenWhileShown = true; });
    // The state is sampled inside the handler, because checking after Show returns would not tell
    // whether the banner came back before or after Closed.
    Kestrow::Interstitial().Closed.Subscribe(
        [&](bool) { bannerBackAtClose = Kestrow::Banner().IsShowing(); });
    Kestrow::Interstitial().Show();
    EXPECT_TRUE(bannerHiddenWhileShown);
    EXPECT_TRUE(bannerBackAtClose);
}

TEST_F(InterstitialAdTest, PaidImpressionsAreCountedBeforeTheyAreReported) {
    Start();
    // Starts at -1 so that a handler that never ran can't pass for a count of 0.
    int countAtReport = -1;
    Kestrow::Interstitial().RevenueDataObtained.Subscribe(
        [&](const AdDTO&, const AdRevenueDTO&) { countAtReport = Kestrow::InterstitialImpressionCount(); });
    // Raised on the service's own ad, so the module's forwarding and counting run without a load
    // or a show.
    Dummy().Interstitial()->RevenueDataObtained.Raise(AdDTO{}, AdRevenueDTO{});
    // Subscribers still see the count from before this impression; it has gone up to 1 by the time
    // Raise returns.
    EXPECT_EQ(countAtReport, 0);
    EXPECT_EQ(Kestrow::InterstitialImpressionCount(), 1);
}

class RewardedVideoAdTest : public AdsTest {};

TEST_F(RewardedVideoAdTest, TheCloseRunsOneCallbackThenClosed) {
    const struct {
        nlohmann::json dummy;
        std::vector<std::string> expected;
    } cases[] = {
        {{{"GiveRewardAfterRewardedVideo", true}}, {"watched", "Closed(1)"}},
        {{{"GiveRewardAfterRewardedVideo", false}}, {"aborted", "Closed(0)"}},
        {{{"ShowRewardedVideoSuccessfully", false}}, {"aborted", "FailedToShow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dummy.dump());
        ResetFramework();
        WriteDummyConfig(c.dummy);
        WriteKestrowConfig({{"AutoLoadRewardedVideoAfterInit", true}});
        Start();
        RunFor(3.1f);
        ASSERT_TRUE(Kestrow::RewardedVideo().IsLoaded());
        std::vector<std::string> order;
        Kestrow::RewardedVideo().Closed.Subscribe(
            [&](bool watched) { order.push_back("Closed(" + std::to_string(watched) + ")"); });
        Kestrow::RewardedVideo().FailedToShow.Subscribe([&] { order.push_back("FailedToShow"); });
        Kestrow::RewardedVideo().Show([&] { order.push_back("watched"); },
                                      [&] { order.push_back("aborted"); }, "tag");
        EXPECT_EQ(order, c.expected);
        // The next load starts after all three outcomes, the failed show included.
        EXPECT_TRUE(Kestrow::RewardedVideo().IsLoading());
    }
}

TEST_F(RewardedVideoAdTest, NoAdsLeavesTheRewardedVideoWorking) {
    framework::Holdra::Instance().Initialize();
    // The item is owned before the ad module starts, so the module comes up with ads already
    // removed.
    framework::Holdra::AddItem("noads");
    Start();
    Kestrow::RewardedVideo().Load();
    Kestrow::Banner().Load();
    // The banner's load is refused with a log line, while the rewarded ad requested just before
    // goes on loading.
    EXPECT_TRUE(Logged("Kestrow", "O|Banner is disabled"));
    RunFor(3.1f);
    bool watched = false;
    Kestrow::RewardedVideo().Show([&] { watched = true; });
    EXPECT_TRUE(watched);
}

class AppOpenAdTest : public AdsTest {};

TEST_F(AppOpenAdTest, ItsCapDoesNotHoldShowsBack) {
    WriteKestrowConfig({{"AppOpenShowCap", 120}});
    Start();
    Kestrow::AppOpen().Load();
    RunFor(3.1f);
    Kestrow::AppOpen().Show();
    // The cooldown is started and can be read, but the second show below still reaches the service
    // with nearly all of it left.
    EXPECT_NEAR(Kestrow::AppOpen().Cooldown(), 120, 0.5);
    EXPECT_TRUE(Kestrow::AppOpen().IsLoading());
    // Completes the reload that followed the first show, so an ad is there for the second one.
    RunFor(3.1f);
    TakeLines(DummyMediationService::kLoggerName);
    Kestrow::AppOpen().Show();
    EXPECT_THAT(TakeLines(DummyMediationService::kLoggerName), Contains("O|Dummy AppOpen Shown"));
}

TEST_F(AppOpenAdTest, AFailedShowWhileCappedIsAnErrorAndNoReload) {
    WriteDummyConfig({{"ShowAppOpenSuccessfully", false}});
    // Caps the session from its start. Since the device clock is not advanced, the message names
    // the full 100 seconds.
    WriteKestrowConfig({{"FirstAppOpenShowCap", 100}});
    Start();
    Kestrow::AppOpen().Load();
    RunFor(3.1f);
    const auto capped = Count(Kestrow::AppOpen().Capped);
    TakeLines("Kestrow");
    Kestrow::AppOpen().Show();
    // The cap does not stop the show from being tried; it decides how a failed one ends. Here
    // Capped is raised and no reload follows, whereas an uncapped failure loads again.
    EXPECT_EQ(*capped, 1);
    EXPECT_THAT(TakeLines("Kestrow"), Contains("E|Can't show open ads. Wait 100 seconds..."));
    EXPECT_FALSE(Kestrow::AppOpen().IsLoading());
}

class BannerAdTest : public AdsTest {};

TEST_F(BannerAdTest, GatesAnswerWithoutCallingTheService) {
    // With automatic showing off, the banner stays loaded but hidden until Show is called.
    WriteKestrowConfig({{"AutoShowBannerAfterLoad", false}});
    Start();
    // A banner that was never shown counts as hidden, so the request ends in the module with a log
    // line.
    Kestrow::Banner().Hide();
    EXPECT_TRUE(Logged("Kestrow", "O|Banner is already hidden"));
    Kestrow::Banner().Load();
    RunFor(3.1f);
    EXPECT_FALSE(Kestrow::Banner().IsShowing());
    Kestrow::Banner().Show();
    EXPECT_TRUE(Kestrow::Banner().IsShowing());
    Kestrow::Banner().Show();
    EXPECT_TRUE(Logged("Kestrow", "O|Banner is already showing"));
    Kestrow::Banner().Destroy();
    // Drops the service's lines from the calls so far, the first Destroy included, so that the
    // final check covers the second Destroy alone.
    TakeLines(DummyMediationService::kLoggerName);
    Kestrow::Banner().Destroy();
    EXPECT_TRUE(Logged("Kestrow", "O|Banner is already destroyed"));
    EXPECT_TRUE(TakeLines(DummyMediationService::kLoggerName).empty());
}

} // namespace services::testing_ads
