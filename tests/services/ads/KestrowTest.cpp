/*
 * Exercises the ad module as a whole: registering a service, starting, the effect of owning the
 * no-ads item, the session flag, connectivity and the tester check. Most tests write configuration
 * first, call Start, advance simulated time with RunFor and then look at the state of the ads and
 * the log. Settings and items that should count at startup have to be in place before Start. The
 * module is reached through static calls, so tests that need a second start reset the framework in
 * between.
 */
#include "framework/clock/DateTimeUtility.h"
#include "framework/runtime/GlobalEventsManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/adid/AdIdUtility.h"
#include "engine/native/NativeBridge.h"
#include "tests/support/AdvertisingIdScript.h"
#include "tests/services/ads/AdsFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using framework::InitializationResult;
using testing::Contains;

/// A second service that must never replace the first.
class OtherService : public IMediationService {
public:
    // Never runs the callback, so a module that switched to this service would not become ready.
    void WhenReady(std::function<void(InitializationResult)>) override {}
    bool Ready() const override { return false; }
    std::string SDKVersion() const override { return ""; }
    std::shared_ptr<const IMediationServiceConfig> ServiceConfig() override { return nullptr; }
    void Initialize() override {}
    void OpenDebugMenu() override {}
    IAdPartialScreen* Banner() override { return nullptr; }
    IAdFullScreen* Interstitial() override { return nullptr; }
    IAdFullScreen* RewardedVideo() override { return nullptr; }
};

class KestrowTest : public AdsTest {};

TEST_F(KestrowTest, TheFirstRegisteredServiceStays) {
    Dummy().RegisterToModule();
    // Comes second on purpose. The check below compares addresses, so it fails if this object
    // takes the place of the simulated one.
    OtherService other;
    Kestrow::RegisterService(other);
    EXPECT_EQ(Kestrow::Service(), &Dummy());
    const auto lines = TakeLines("Kestrow");
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "O|Registering Service: DummyMediationService"),
              2);
}

// Starts with no service registered. The log has to end with the failed result followed by the
// error, and the ads must still accept calls.
TEST_F(KestrowTest, WithoutAServiceTheResultComesBeforeTheError) {
    Start(false);
    auto& kestrow = Kestrow::Instance();
    EXPECT_EQ(kestrow.State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(kestrow.FailureReason(), framework::FailureReason::NoService);
    const auto lines = TakeLines("Kestrow");
    // Guards the two reads from the end: with fewer than two lines the unsigned subtraction would
    // wrap around.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back(),
              "E|There isn't any kestrow service registered. Please import a kestrow service");
    EXPECT_THAT(lines[lines.size() - 2], testing::HasSubstr("Initialization failed with reason: NoService"));
    Kestrow::Interstitial().Load();
    EXPECT_TRUE(Logged("Kestrow", "O|Interstitial is disabled"));
}

TEST_F(KestrowTest, ReadyIsReportedBeforeTheAdsAreInitialisedAndLoaded) {
    WriteKestrowConfig({{"AutoLoadInterstitialAfterInit", true}});
    bool sawEnabledButIdle = false;
    // Registered before the start and sampled inside the callback, because afterwards the
    // interstitial is already loading and the moment between enabling and loading can't be seen
    // any more.
    Kestrow::Instance().WhenReady([&](InitializationResult) {
        sawEnabledButIdle = Kestrow::Interstitial().Enabled() && !Kestrow::Interstitial().IsLoading();
    });
    Start();
    EXPECT_TRUE(Kestrow::Instance().Ready());
    EXPECT_TRUE(sawEnabledButIdle);
    // No frames have run since the start, so the automatic load has to begin within it.
    EXPECT_TRUE(Kestrow::Interstitial().IsLoading());
}

TEST_F(KestrowTest, AFailingServiceFailsTheStart) {
    WriteDummyConfig({{"InitializeSuccessfully", false}});
    Start();
    EXPECT_EQ(Kestrow::Instance().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_THAT(TakeLines("Kestrow"),
                Contains("E|DummyMediationService Service initialization failed."));
}

TEST_F(KestrowTest, TheSimulatedServiceOffersNoMrec) {
    Start();
    EXPECT_TRUE(Kestrow::AppOpen().Enabled());
    EXPECT_FALSE(Kestrow::Mrec().Enabled());
    // Loading a disabled ad is allowed and ends with a log line.
    Kestrow::Mrec().Load();
    EXPECT_TRUE(Logged("Kestrow", "O|Mrec is disabled"));
}

TEST_F(KestrowTest, NoAdsOwnedAtStartLeavesOnlyTheRewardedVideo) {
    WriteKestrowConfig({{"AutoLoadRewardedVideoAfterInit", true},
                        {"AutoLoadInterstitialAfterInit", true}});
    // The item has to be owned before the start, since this case is about what startup then skips.
    // The next test covers a purchase made later.
    framework::Holdra::Instance().Initialize();
    framework::Holdra::AddItem("noads");
    Start();
    EXPECT_TRUE(Kestrow::NoAds());
    EXPECT_FALSE(Kestrow::Interstitial().Enabled());
    EXPECT_FALSE(Kestrow::Banner().Enabled());
    EXPECT_TRUE(Kestrow::RewardedVideo().IsLoading());
    EXPECT_FALSE(Kestrow::Interstitial().IsLoading());

    // Enabled again, but never subscribed: the service's events are not forwarded.
    framework::Holdra::RemoveItem("noads");
    EXPECT_TRUE(Logged("Kestrow", "O|NoAds: False"));
    EXPECT_TRUE(Kestrow::Interstitial().Enabled());
    const auto loaded = Count(Kestrow::Interstitial().Loaded);
    // The load does work and the state is read as loaded below, but the Loaded event stays silent
    // because the link to the service's events is made at startup.
    Kestrow::Interstitial().Load();
    RunFor(3.5f);
    EXPECT_TRUE(Kestrow::Interstitial().IsLoaded());
    EXPECT_EQ(*loaded, 0);
}

TEST_F(KestrowTest, BuyingNoAdsDestroysTheBannerOnce) {
    WriteKestrowConfig({{"AutoLoadBannerAfterInit", true}});
    Start();
    RunFor(3.5f);
    ASSERT_TRUE(Kestrow::Banner().IsShowing());
    // Counting begins once the banner is showing, so earlier events can't add to the result.
    const auto destroyed = Count(Kestrow::Banner().Destroyed);
    framework::Holdra::AddItem("noads");
    EXPECT_TRUE(Kestrow::NoAds());
    EXPECT_TRUE(Kestrow::Banner().IsDestroyed());
    EXPECT_TRUE(Logged("Kestrow", "O|NoAds: True"));
    // Giving the item back and buying it again finds a banner that is already destroyed, so the
    // count stays at 1.
    framework::Holdra::RemoveItem("noads");
    framework::Holdra::AddItem("noads");
    EXPECT_EQ(*destroyed, 1);
}

// Closing a rewarded video moves the interstitial's next show time to 30 seconds from the close,
// unless it is already later. A time 60 seconds in the past becomes 30 ahead, while one 300
// seconds ahead stays.
TEST_F(KestrowTest, ARewardedCloseOnlyPushesTheInterstitialCapLater) {
    WriteKestrowConfig({{"RewardedVideoInterstitialCap", 30}});
    Start();
    const auto now = framework::DateTimeUtility::UtcNow();
    const struct {
        double nextShowOffset;
        double expectedOffset;
    } cases[] = {{-60, 30}, {300, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nextShowOffset);
        Kestrow::Interstitial().SetNextShowTime(now + engine::TimeSpan::FromSeconds(c.nextShowOffset));
        Kestrow::RewardedVideo().Load();
        RunFor(3.5f);
        Kestrow::RewardedVideo().Show();
        // The reference time was taken before the load, so the tolerance of 5 seconds leaves room
        // for time passing until the close.
        EXPECT_NEAR((Kestrow::Interstitial().NextShowTime() - now).TotalSeconds(), c.expectedOffset,
                    5.0);
    }
}

// The flag falls with the first save and has to outlast a framework reset, so it can't live in the
// module's memory alone.
TEST_F(KestrowTest, TheFirstGlobalSaveEndsTheFirstSession) {
    Start();
    EXPECT_TRUE(Kestrow::FirstSession());
    framework::GlobalEventsManager::Save().Raise();
    EXPECT_FALSE(Kestrow::FirstSession());
    ResetFramework();
    EXPECT_FALSE(Kestrow::FirstSession());
}

TEST_F(KestrowTest, ComingBackOnlineReloadsWhatIsNeitherLoadedNorShowing) {
    // Connectivity watching has to be running before the start for the offline and online changes
    // below to be noticed.
    framework::InternetConnectionManager::RunStartupHook();
    Start();
    // The interstitial is the one ad loaded before the connection drops, which is why it is the
    // one that must not be reloaded.
    Kestrow::Interstitial().Load();
    RunFor(3.5f);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    RunFor(2.5f);
    EXPECT_TRUE(Logged("Kestrow", "O|Game is OFFLINE"));
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(2.5f);
    // Taken once and kept, since taking the lines removes them and four checks need the same list.
    const auto lines = TakeLines("Kestrow");
    EXPECT_THAT(lines, Contains("O|Game is ONLINE"));
    EXPECT_THAT(lines, Contains("O|Reloading rewarded video after being online"));
    EXPECT_THAT(lines, Contains("O|Reloading banner after being online"));
    EXPECT_THAT(lines, testing::Not(Contains("O|Reloading interstitial after being online")));
}

} // namespace services::testing_ads

namespace services::testing_ads {

// The comparison is exact: "TESTER-1" doesn't match the listed "tester-1". Each row starts from a
// fresh framework, because the decision is made during startup.
TEST_F(KestrowTest, TheAdvertisingIdDecidesATesterDeviceExactly) {
    const struct {
        std::string id;
        bool tester;
        std::string line;
    } cases[] = {{"tester-1", true, "O|Ad ID is in the testers list."},
                 {"TESTER-1", false, "O|Ad ID isn't in the testers list."},
                 {"", false, "O|Ad ID is invalid."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ResetFramework();
        // Creates the dispatcher after the reset and before the identifier is requested.
        ASSERT_TRUE(framework::MainThreadDispatcher::Instance());
        WriteKestrowConfig({{"TestDeviceIds", {"tester-1"}}});
        testing_support::ScriptAdvertisingId(c.id);
        Start();
        // The answer doesn't have to be there when Start returns, so a few frames run before it is
        // checked.
        RunFor(0.2f);
        EXPECT_EQ(Kestrow::IsTesterDevice(), c.tester);
        EXPECT_THAT(TakeLines("Kestrow"), Contains(c.line));
    }
}

} // namespace services::testing_ads
