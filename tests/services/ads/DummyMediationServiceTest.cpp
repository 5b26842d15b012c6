/*
 * Tests the simulated mediation service directly, calling its ads without starting the ad module.
 * Loads finish after a delay of 3 s unless configured otherwise, so tests step time to just before
 * or after that point, while shows and offline failures complete inside the call. Results are
 * observed through event counters and through the service's log lines, which TakeLines hands over
 * and removes.
 */
#include "framework/runtime/InternetConnectionManager.h"
#include "sdk/Scenario.h"
#include "tests/services/ads/AdsFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using testing::ElementsAre;
using testing::IsEmpty;

/// The simulated service's own ads, without the ad module in between.
class DummyMediationServiceTest : public AdsTest {};

TEST_F(DummyMediationServiceTest, AFullScreenLoadIgnoresRepeatsAndAShowEndsInsideTheCall) {
    auto& ad = *Dummy().Interstitial();
    const auto loaded = Count(ad.Loaded);
    ad.Load();
    // The second call comes while the first load is pending and the third when the ad is already
    // loaded. Neither starts another load, so Loaded is raised once.
    ad.Load();
    RunFor(3.1f);
    ad.Load();
    EXPECT_EQ(*loaded, 1);
    std::vector<std::string> order;
    ad.Shown.Subscribe([&](const AdDTO&) { order.push_back("Shown"); });
    ad.Closed.Subscribe([&](bool watched) { order.push_back(watched ? "Closed" : "Aborted"); });
    ad.Show();
    // No time runs between Show and this check: both events are raised before Show returns, and
    // the ad is already used up.
    EXPECT_THAT(order, ElementsAre("Shown", "Closed"));
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_THAT(TakeLines(DummyMediationService::kLoggerName),
                ElementsAre("O|Dummy Interstitial Loaded", "O|Dummy Interstitial Shown",
                            "O|Dummy Interstitial Closed"));
}

TEST_F(DummyMediationServiceTest, EachLoadMakesANewRecord) {
    auto& ad = *Dummy().RewardedVideo();
    ad.Load();
    RunFor(3.1f);
    const auto first = ad.Data();
    ad.Show();
    ad.Load();
    // The new record exists as soon as Load is called, before its delay has passed. The first one
    // is held across that call so the ids can be compared.
    ASSERT_TRUE(first && ad.Data());
    EXPECT_NE(first->UID, ad.Data()->UID);
    EXPECT_EQ(first->Format, "REWARDED");
}

TEST_F(DummyMediationServiceTest, AnOfflineLoadFailsAtOnceWithoutALine) {
    framework::InternetConnectionManager::RunStartupHook();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Gives the connection manager time to notice the change before the loads start.
    RunFor(2.5f);
    for (IAd* ad : std::initializer_list<IAd*>{Dummy().Interstitial(), Dummy().Banner()}) {
        const auto failed = Count(ad->FailedToLoad);
        ad->Load();
        // The failure is raised inside Load, so a caller must have subscribed beforehand.
        EXPECT_EQ(*failed, 1);
        EXPECT_FALSE(ad->IsLoading());
    }
    EXPECT_THAT(TakeLines(DummyMediationService::kLoggerName), IsEmpty());
}

TEST_F(DummyMediationServiceTest, ABannerLoadRestartsTheCycle) {
    auto& banner = *Dummy().Banner();
    banner.Load();
    RunFor(3.1f);
    banner.Show();
    const auto changed = Count(banner.LoadedStatusChanged);
    banner.Load();
    // Unlike a full-screen ad, a loaded banner accepts another load: it drops its loaded and
    // showing state at once, with one status change, and waits again.
    EXPECT_EQ(*changed, 1);
    EXPECT_FALSE(banner.IsLoaded());
    EXPECT_FALSE(banner.IsShowing());
    EXPECT_TRUE(banner.IsLoading());
}

TEST_F(DummyMediationServiceTest, ARestartOrADestroyCancelsThePartialAdsPendingLoad) {
    for (IAdPartialScreen* ad : std::initializer_list<IAdPartialScreen*>{Dummy().Banner(),
                                                                         &Dummy().Mrec()}) {
        SCOPED_TRACE(ad == Dummy().Banner() ? "banner" : "mrec");
        const auto loaded = Count(ad->Loaded);
        ad->Load();
        RunFor(2.f);
        ad->Load();
        RunFor(2.f);
        // 4 s have passed since the first load, more than its 3 s delay, but 2 s since the
        // restart. The next 1.1 s bring the second load to 3.1 s.
        EXPECT_EQ(*loaded, 0) << "the first load's delay no longer counts";
        RunFor(1.1f);
        EXPECT_EQ(*loaded, 1);
        ad->Load();
        RunFor(1.f);
        // Destroyed 1 s into the load. The 3 s that follow would have completed it, so an
        // unchanged count shows that the pending load was dropped.
        ad->Destroy();
        RunFor(3.f);
        EXPECT_EQ(*loaded, 1);
        EXPECT_TRUE(ad->IsDestroyed());
        EXPECT_FALSE(ad->IsLoaded());
        EXPECT_FALSE(ad->IsLoading());
    }
}

TEST_F(DummyMediationServiceTest, ABannerThatFailsToShowOnlyLogs) {
    WriteDummyConfig({{"ShowBannerSuccessfully", false}});
    auto& banner = *Dummy().Banner();
    const auto shown = Count(banner.Shown);
    const auto hidden = Count(banner.Hidden);
    banner.Show();
    // The banner never came on screen, so hiding it raises no event and adds no line.
    banner.Hide();
    EXPECT_EQ(*shown, 0);
    EXPECT_EQ(*hidden, 0);
    EXPECT_THAT(TakeLines(DummyMediationService::kLoggerName),
                ElementsAre("E|Dummy Banner is failed to be shown"));
}

TEST_F(DummyMediationServiceTest, TheScenarioStandsInForAMissingSettingsAsset) {
    // The fixture's constructor writes this asset, so it must be removed before the scenario is
    // consulted.
    RemoveResource("Config/DummyMediationServiceConfig");
    sdk::Scenario::Set({{"dummyMediation", {{"LoadInterstitialDelay", 1},
                                            {"GiveRewardAfterRewardedVideo", false}}}});
    EXPECT_EQ(DummyMediationService::Settings()->LoadInterstitialDelay, 1);
    EXPECT_FALSE(DummyMediationService::Settings()->GiveRewardAfterRewardedVideo);
    // A key the scenario leaves out keeps its default.
    EXPECT_EQ(DummyMediationService::Settings()->LoadBannerDelay, 3);
    sdk::Scenario::Reset();
}

} // namespace services::testing_ads
