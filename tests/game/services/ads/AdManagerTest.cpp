/*
 * Drives the interstitial, rewarded and banner policy through a running game scene with simulated
 * ads and a simulated store. Most tests call Start, which loads the ads and begins counting
 * interstitials, then change the level, the cap, the owned products or a stored flag and make one
 * request at a time. Two caps can refuse an interstitial, the policy's own and the ad module's, so
 * tests of the first lift the second before they ask. The caps by level number are checked apart,
 * without a scene.
 */
#include "game/services/ads/AdManager.h"

#include "game/core/EventManager.h"
#include "engine/audio/AudioSource.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/ui/panels/MessagePanel.h"
#include "sdk/remote/RemoteValues.h"
#include "framework/clock/DateTimeUtility.h"
#include "game/services/iap/SubscriptionManager.h"
#include "game/services/subscription/SubscriptionConfig.h"
#include "services/ads/BannerAd.h"
#include "tests/support/MonetisationFixture.h"

#include <memory>

namespace {

using engine::StoredPreferences;
using services::Kestrow;

/// The ad policy over the running scene with ads loaded; counts the interstitials shown.
class AdPolicy : public testing_support::MonetisationSceneTest {
protected:
    /// Starts the modules with the ad module's first cap set to `firstCap` seconds, then the
    /// scene, and waits for the ads.
    void Start(int firstCap = 0) {
        // The order matters: the config exists once the modules have started, and the cap has to
        // be in it before the scene loads, because the first cap counts from the scene.
        StartModules();
        Kestrow::Config()->FirstInterstitialShowCap = firstCap;
        LoadGameScene();
        Frame();
        WaitForAds();
        shown_ = std::make_shared<int>(0);
        // The handler holds its own share of the counter, so the count stays valid even if the
        // subscription outlives the fixture. Counting starts here, after the ads have loaded.
        Kestrow::Interstitial().Shown.Subscribe(
            [count = shown_](const services::AdDTO&) { ++*count; });
    }
    // Needs Start to have run; until then the counter pointer is null.
    int Shown() const { return *shown_; }
    /// The ad module keeps a cap of its own on the device clock; only the policy's is tested.
    static void LiftModuleCap() {
        Kestrow::Interstitial().SetNextShowTime(framework::DateTimeUtility::UtcNow());
    }
    /// Plays level `number`, which must not be a special-chapter offer level.
    void SetLevelNumber(int number) {
        // Numbers count from 1 and indices from 0, so level 121 is index 120. A failed assertion
        // here leaves only this helper, not the test that called it.
        Root().LevelManager->currentLevelIndex = number - 1;
        ASSERT_FALSE(Root().LevelManager->CheckIsSpecialChapterOfferLevel()) << number;
    }
    /// Past the current cap, with an interstitial loaded again.
    void RunPastCap() {
        // The extra half second puts the game clock clearly beyond the cap instead of right on its
        // edge.
        RunFor(Ads().TotalCapDelayTime() + 0.5f);
        WaitForAds();
        LiftModuleCap();
    }

    std::shared_ptr<int> shown_;
};

TEST(AdPolicyCaps, TheCapFollowsTheLevelNumberBands) {
    // The first key starts with a lower-case letter, unlike the other two. The rows probe both
    // sides of each edge: 49 is still in the first band, 50 and 99 are in the second and 100
    // starts the third; a negative level falls into the first.
    sdk::RemoteValues::Set({{"capForFirst50", 11}, {"CapForFirst100", 22}, {"CapForOther", 33}});
    const struct {
        int level;
        int cap;
    } rows[] = {{-3, 11}, {1, 11}, {49, 11}, {50, 22}, {99, 22}, {100, 33}, {617, 33}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(game::AdManager::CapForLevel(row.level), row.cap);
    }
    // 300 does not fit a byte and wraps to 300 - 256 = 44. The 7 under the capitalised key must
    // have no effect.
    sdk::RemoteValues::Set({{"capForFirst50", 300}, {"CapForFirst50", 7}});
    EXPECT_EQ(game::AdManager::CapForLevel(1), 44) << "a byte, read under its lower-case key";
    // Remote values are shared by the whole process, so the ones set here are dropped before other
    // tests run.
    sdk::RemoteValues::Set(nlohmann::json::object());
}

TEST_F(AdPolicy, TheFirstCapCountsFromTheSceneAndANewOneFromTheShowRequest) {
    Start(30);
    int dismissed = 0;
    // A request refused by the cap still runs its callback at once, so a caller waiting to go on
    // is not left hanging.
    Ads().ShowInterstitial([&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1) << "inside the first cap";
    EXPECT_EQ(Shown(), 0);

    RunFor(30.f);
    LiftModuleCap();
    // Level 121 lies in the band from 100 up, which is why the new cap below is the CapForOther
    // one.
    SetLevelNumber(121);
    Ads().ShowInterstitial([&] { ++dismissed; });
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Kestrow::Config()->InterstitialShowCap, 20) << "the remote CapForOther default";
    EXPECT_FLOAT_EQ(Ads().TotalCapDelayTime(), 20.f);

    // With an ad loaded and the module's cap lifted, only the policy's new 20 s cap is left to
    // refuse the next request.
    WaitForAds();
    LiftModuleCap();
    Ads().ShowInterstitial([&] { ++dismissed; });
    EXPECT_EQ(Shown(), 1) << "the new cap runs";
    EXPECT_EQ(dismissed, 2);
    RunPastCap();
    Ads().ShowInterstitial();
    EXPECT_EQ(Shown(), 2);
}

TEST_F(AdPolicy, AnOfferLevelShowsNothingAndRunsNoCallbackThenTheNextLevelShows) {
    Start();
    auto& levels = *Root().LevelManager;
    int offerIndex = -1;
    // The search stops with the level manager still on the first offer level found, which is the
    // state the request below needs. The bound ends the loop when there is no such level.
    for (int index = 0; index < 1000 && offerIndex < 0; ++index) {
        levels.currentLevelIndex = index;
        if (levels.CheckIsSpecialChapterOfferLevel()) offerIndex = index;
    }
    ASSERT_GE(offerIndex, 0) << "no special-chapter offer level";
    int dismissed = 0;
    Ads().ShowInterstitial([&] { ++dismissed; });
    EXPECT_EQ(Shown(), 0);
    // This differs from a refusal by the cap, which does run the callback.
    EXPECT_EQ(dismissed, 0);

    // The request on the offer level must not have started a new cap, or this one, made with no
    // time passed, would be refused.
    levels.currentLevelIndex = offerIndex + 1;
    Ads().ShowInterstitial([&] { ++dismissed; });
    EXPECT_EQ(Shown(), 1) << "the cap had already run out";
    EXPECT_EQ(dismissed, 0);
}

TEST_F(AdPolicy, TheLevelEndInterstitialWaitsATenthOfASecondUnlessTheTimedRewardRuns) {
    Start();
    StoredPreferences::SetInt("IsInGameNoAdsPriceActive", 1);
    Hub().ShowNextLevelPanel();
    // A full second is ten times the usual wait, so a count of zero means the interstitial was
    // refused and is not merely pending.
    RunFor(1.f);
    EXPECT_EQ(Shown(), 0) << "the timed no-ads reward runs";

    StoredPreferences::SetInt("IsInGameNoAdsPriceActive", 0);
    Hub().ShowNextLevelPanel();
    EXPECT_EQ(Shown(), 0) << "not before the wait";
    RunFor(0.2f);
    EXPECT_EQ(Shown(), 1);
}

// The parameter is the id of the owned product; each one has to switch the ads off by itself.
class NoAdsOwner : public AdPolicy, public testing::WithParamInterface<const char*> {};

TEST_P(NoAdsOwner, GetsNoInterstitialNoBannerAndNoAutomaticLoadsUntilNothingIsOwned) {
    Start();
    Own(GetParam());
    // Ownership changed after the scene started, so the check is called by hand to apply it to the
    // ad config and the banner.
    Iap().CheckHasNoAds();
    const auto config = Kestrow::Config();
    EXPECT_FALSE(config->AutoLoadBannerAfterInit);
    EXPECT_FALSE(config->AutoLoadInterstitialAfterInit);
    EXPECT_FALSE(config->AutoLoadInterstitialAfterClose);
    EXPECT_FALSE(Kestrow::Banner().IsShowing());

    int dismissed = 0;
    Ads().ShowInterstitial([&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(Shown(), 0);
    Ads().ShowRewardedVideo({}, {}, "Hint_1");
    EXPECT_FALSE(Kestrow::Banner().IsShowing()) << "no banner after the video closes";

    // Taking the item away changes nothing by itself here; the expiry event is what makes the
    // policy look at the owned products again.
    framework::Holdra::RemoveItem(GetParam(), 1);
    Iap().onExpired.Raise();
    EXPECT_TRUE(config->AutoLoadBannerAfterInit) << "turned on again once nothing is owned";
    EXPECT_TRUE(config->AutoLoadInterstitialAfterClose);
    EXPECT_TRUE(Kestrow::Banner().IsShowing());
}

INSTANTIATE_TEST_SUITE_P(Products, NoAdsOwner,
                         testing::Values(testing_support::MonetisationSceneTest::kNoAds,
                                         testing_support::MonetisationSceneTest::kSuperNoAds,
                                         testing_support::MonetisationSceneTest::kUltraPack));

TEST_F(AdPolicy, ARewardedVideoRunsTheGrantAndMutesTheGameWhileItShows) {
    Start();
    const auto& music = Root().AudioManager->MusicAudioSource;
    float volumeWhileShown = -1.f;
    bool bannerWhileShown = true;
    // The video opens and closes within the ShowRewardedVideo call, so the state during it can
    // only be sampled from this handler. The starting values, -1 and true, fail the expectations
    // below if the handler never runs.
    Kestrow::RewardedVideo().Shown.Subscribe([&](const services::AdDTO&) {
        volumeWhileShown = music->Volume();
        bannerWhileShown = Kestrow::Banner().IsShowing();
    });
    int granted = 0;
    int dismissed = 0;
    Ads().ShowRewardedVideo([&] { ++granted; }, [&] { ++dismissed; }, "Hint_3");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(dismissed, 0);
    EXPECT_FLOAT_EQ(volumeWhileShown, 0.f);
    EXPECT_FALSE(bannerWhileShown);
    EXPECT_FLOAT_EQ(music->Volume(), game::AudioManager::kAfterAdVolume);
    EXPECT_TRUE(Kestrow::Banner().IsShowing()) << "back once the video closed";
}

TEST_F(AdPolicy, ARewardedRequestWithNothingLoadedShowsNoAdsNowAndRunsNoCallback) {
    // Start is not used because it waits for ads, and this test needs the modules to run with none
    // loaded.
    StartModules(false);
    LoadGameScene();
    Frame();
    int calls = 0;
    // Both callbacks raise the same counter, so a call to either of them fails the test.
    Ads().ShowRewardedVideo([&] { ++calls; }, [&] { ++calls; }, "Hint_1");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Ui().MessagePanel->IsShown());
    EXPECT_EQ(Log().Count("NO_ADS_NOW"), 0) << "shown translated, not as its key";
}

TEST_F(AdPolicy, TheBannerCheckRestoresSilentlyAndAnswersByTheNoAdsProducts) {
    Start();
    // Compared as a difference, so restores requested while the scene started do not matter. The
    // two CanShowBanner calls below add one each, whether the answer is yes or no.
    const int restoresBefore = store->restoreRequests;
    EXPECT_TRUE(Ads().CanShowBanner());
    Own(kUltraPack);
    EXPECT_FALSE(Ads().CanShowBanner());
    EXPECT_EQ(store->restoreRequests, restoresBefore + 2);
    EXPECT_FALSE(Ads().IsTryingToAutoRestore()) << "cleared once answered";
}

TEST_F(AdPolicy, APurchaseModuleThatFailedLetsTheBannerShowWithoutRestoring) {
    // Set before Start, since the store gives this answer while the modules start.
    storeAnswer = framework::InitializationResult::FailedToInitialize;
    Start();
    Own(kNoAds);
    // Without a working purchase module the owned product is not taken into account: the answer is
    // yes although kNoAds is owned.
    EXPECT_TRUE(Ads().CanShowBanner());
    EXPECT_EQ(store->restoreRequests, 0);
    EXPECT_EQ(Log().Count("ADS Tradwin is failed to initialize therefore restoring is cancelled. "
                          "Banner can be shown"),
              2) << "once at the start, once now";
}

TEST_F(AdPolicy, TheManualBannerStartWaitsForThePaywallWhileTheSubscriptionIsOffered) {
    Start();
    // Hidden first, so that a banner seen later can only come from the manual start.
    Ads().HideBanner();
    game::SubscriptionConfig::Instance()->subscriptionEnabled = true;
    Ads().LoadBannerManually();
    EXPECT_FALSE(Kestrow::Banner().IsShowing());
    Root().subscriptionManager->onSubscriptionPanelClosed.Raise();
    EXPECT_TRUE(Kestrow::Banner().IsShowing());

    Ads().HideBanner();
    game::SubscriptionConfig::Instance()->subscriptionEnabled = false;
    Ads().LoadBannerManually();
    EXPECT_TRUE(Kestrow::Banner().IsShowing()) << "no paywall to wait for";
}

TEST_F(AdPolicy, ACompletedPurchaseHidesTheBannerAtOnce) {
    Start();
    ASSERT_TRUE(Kestrow::Banner().IsShowing());
    // No frame runs between the event and the check, so the banner has to go within the event
    // itself.
    Iap().onPerformAfterPurchaseCompleted.Raise();
    EXPECT_FALSE(Kestrow::Banner().IsShowing());
}

} // namespace
