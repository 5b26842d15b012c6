#include "services/ads/applovin/ApplovinMediationService.h"

#include "engine/native/NativeBridge.h"
#include "framework/adid/AdIdUtility.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "services/consent/DataUsageConsentManager.h"
#include "tests/services/ads/applovin/ApplovinFixture.h"

#include <gmock/gmock.h>

namespace services::testing_ads {

using framework::InitializationResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class ApplovinMediationServiceTest : public ApplovinTest {
protected:
    static ApplovinMediationService& Service() { return ApplovinMediationService::Instance(); }
    static InitializationResult State() { return Service().State().Value(); }
    /// The consent module answers at once: without settings its start fails.
    static void FailConsent() { DataUsageConsentManager::Instance().Initialize(); }
};

// An empty key stops the start before anything else happens: no SDK call, no device id query and
// not even the warning about waiting for consent.
TEST_F(ApplovinMediationServiceTest, AnEmptyKeyFailsAtOnceWithoutTheSdkOrTheConsentModule) {
    WriteApplovinConfig({{"_maxSdkKey", ""}, {"AmazonAdapterEnabled", true}});
    Service().Initialize();
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Service().FailureReason(), framework::FailureReason::InvalidConfig);
    // The consent answer and two more seconds come after the failure, to show that nothing was
    // left waiting that could still start the SDKs.
    FailConsent();
    RunFor(2.f);
    EXPECT_THAT(sdk::MaxSdk::Calls(), IsEmpty());
    EXPECT_THAT(sdk::Amazon::Calls(), IsEmpty());
    EXPECT_EQ(sdk::AdjustDeviceId::Queries(), 0);
    const auto lines = ApplovinLines();
    EXPECT_THAT(lines, Contains("E|Application ID is invalid!"));
    EXPECT_THAT(lines, Not(Contains(::testing::StartsWith("W|DataUsageConsentManager"))));
    EXPECT_EQ(Service().Banner(), nullptr);
}

// Covers the two ways the ad objects can be missing: the start failed, or it is still waiting. The
// module's ads must take every call in either case, since game code may use them at any time.
TEST_F(ApplovinMediationServiceTest, TheModuleAdsAreDisabledWhileTheServiceHasNoAdObjects) {
    struct Row {
        const char* name;
        const char* sdkKey;
        InitializationResult serviceState;
    };
    for (const Row& row : {Row{"empty key", "", InitializationResult::FailedToInitialize},
                           Row{"before the SDK report", "key", InitializationResult::Initializing}}) {
        SCOPED_TRACE(row.name);
        // Service state, cached settings and recorded SDK calls would otherwise carry over from
        // the previous row.
        ResetFramework();
        ResetSdks();
        WriteApplovinConfig({{"_maxSdkKey", row.sdkKey}});
        ApplovinMediationService::Inject();
        Start(false);
        RunFor(1.f);
        // Checked before the ads, so that a row cannot pass in the wrong state: an empty key fails
        // at once, while a valid one stays in `Initializing`.
        ASSERT_EQ(State(), row.serviceState) << "the consent module never answers";
        EXPECT_EQ(Service().Banner(), nullptr);
        EXPECT_EQ(Service().Interstitial(), nullptr);
        EXPECT_EQ(Service().RewardedVideo(), nullptr);
        auto& banner = Kestrow::Banner();
        banner.Load();
        banner.Show();
        banner.Hide();
        banner.Destroy();
        EXPECT_FALSE(banner.Enabled());
        EXPECT_FALSE(banner.IsLoaded());
        EXPECT_FALSE(banner.IsShowing());
        EXPECT_EQ(banner.Data(), nullptr);
        for (IAdFullScreen* ad : std::initializer_list<IAdFullScreen*>{&Kestrow::Interstitial(),
                                                                      &Kestrow::RewardedVideo()}) {
            ad->Load();
            ad->Show();
            EXPECT_FALSE(ad->Enabled());
            EXPECT_FALSE(ad->IsLoaded());
        }
        // Rules out banner creation alone, because the row with a valid key does make setup calls
        // such as `SetSdkKey`.
        EXPECT_THAT(TakeCalls(), Not(Contains(::testing::StartsWith("CreateBanner"))));
    }
}

// Walks through the start in three stages: before consent, after consent but before the MAX
// report, and after the report. `TakeCalls` empties the record as it reads, so each exact list
// holds just the calls of its own stage.
TEST_F(ApplovinMediationServiceTest, StartsAfterConsentWithAmazonFirstThenMakesTheAdsAndReports) {
    WriteApplovinConfig({{"AmazonAdapterEnabled", true},
                         {"_amazonAndroidAppId", "amazon-app"},
                         {"VerboseLogging", true}});
    Service().Initialize();
    EXPECT_EQ(State(), InitializationResult::Initializing);
    // Logging and key are set straight away, while `InitializeSdk` is held back until the consent
    // module has answered.
    EXPECT_THAT(TakeCalls(), ElementsAre("SetVerboseLogging(true)", "SetSdkKey(key)"));
    EXPECT_THAT(ApplovinLines(),
                Contains("W|DataUsageConsentManager is required for ApplovinMediationService. "
                         "Will continue after DataUsageConsentManager initialization"));
    EXPECT_THAT(sdk::Amazon::Calls(), IsEmpty()) << "nothing starts before consent";

    // A failed consent module still lets the start go on. Amazon is set up and MAX is started
    // within this call, before any time passes.
    FailConsent();
    EXPECT_THAT(sdk::Amazon::Calls(),
                ElementsAre("Initialize(amazon-app)", "EnableTesting(false)",
                            "EnableLogging(false)", "UseGeoLocation(false)", "SetMRAIDPolicy(3)",
                            "SetAdNetworkInfo(0)", "SetMRAIDSupportedVersions(1.0, 2.0, 3.0)"));
    EXPECT_THAT(TakeCalls(), ElementsAre("InitializeSdk()"));
    // Calling `InitializeSdk` is not enough: the interstitial, banner and rewarded ads appear
    // after MAX reports back, which takes simulated time.
    EXPECT_EQ(Service().Interstitial(), nullptr);
    EXPECT_FALSE(Service().AppOpen().IsLoading()) << "app open and MREC exist from the start";

    RunFor(1.f);
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_NE(Service().Banner(), nullptr);
    EXPECT_NE(Service().Interstitial(), nullptr);
    EXPECT_NE(Service().RewardedVideo(), nullptr);
    // The Adjust device id is passed to MAX as the user id, and consent is passed in the same
    // step, once the SDK has reported.
    EXPECT_THAT(TakeCalls(), ElementsAre("SetUserId(" + std::string(sdk::AdjustDeviceId::kDefaultAdid) + ")",
                                         "SetMuted(true)", "SetCreativeDebuggerEnabled(false)",
                                         "SetHasUserConsent(true)"));
    const auto lines = ApplovinLines();
    EXPECT_THAT(lines, Contains("O|Initialized: True"));
    EXPECT_THAT(lines, Contains("O|Consent Status: Unknown"));
    EXPECT_THAT(lines, Contains("O|Country Code: US"));
    EXPECT_THAT(lines, Contains("O|Applovin consent: Yes")) << "no consent platform asks";
    // The interstitial makes its choice between one unit and several while the ads are being made,
    // so this line belongs to the start and not to the first load.
    EXPECT_THAT(lines, Contains("O|[INTERBUSINESS] Select default ad"));
    EXPECT_EQ(Service().SDKVersion(), sdk::MaxSdk::kVersion);
}

// Here the consent module has already answered when the service starts, so the whole sequence up
// to `InitializeSdk` happens inside `Initialize`, with no simulated time run.
TEST_F(ApplovinMediationServiceTest, AfterAFailedConsentModuleTheSdkStartsAtOnceWithoutAmazon) {
    FailConsent();
    Service().Initialize();
    EXPECT_THAT(TakeCalls(), ElementsAre("SetVerboseLogging(false)", "SetSdkKey(key)",
                                         "InitializeSdk()"));
    EXPECT_THAT(sdk::Amazon::Calls(), IsEmpty());
    // The warning is logged even though there is nothing left to wait for.
    EXPECT_THAT(ApplovinLines(), Contains(::testing::StartsWith("W|DataUsageConsentManager is "
                                                                "required")));
}

// A failed MAX start ends in `FailedToInitialize`, yet the ad objects are made and the consent
// known at that moment is passed on. What is missing is the subscription to later consent changes.
TEST_F(ApplovinMediationServiceTest, AFailedSdkStartStillMakesTheAdsButFollowsNoConsentUpdates) {
    sdk::Scenario::Set({{"applovin", {{"initialized", false}}}});
    UseConsentAnswers({{ApplovinMediationService::APPLOVIN_TEMPLATE_ID, true}});
    Service().Initialize();
    // The consent platform finishes after `Initialize`, so the service has to pick the start up
    // again from its wait.
    consentPlatform.Finish(InitializationResult::Initialized);
    RunFor(1.f);
    ASSERT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Service().FailureReason(), framework::FailureReason::Unknown);
    EXPECT_NE(Service().Banner(), nullptr);
    // Also empties the record, so the check after the update below sees new calls alone.
    EXPECT_THAT(TakeCalls(), Contains("SetHasUserConsent(true)"));
    consentPlatform.ConsentUpdated().Raise();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

// An answer has three outcomes: yes and no are passed to MAX, while an answer missing for
// AppLovin's template id makes no call, so MAX is never told "no" just because nothing is known.
TEST_F(ApplovinMediationServiceTest, ConsentIsPassedOnAtTheStartAndAtEveryUpdate) {
    struct Row {
        const char* name;
        std::map<std::string, bool> answers;
        std::vector<std::string> calls;
        const char* line;
    };
    const std::string id = ApplovinMediationService::APPLOVIN_TEMPLATE_ID;
    const std::vector<Row> rows = {
        {"yes", {{id, true}}, {"SetHasUserConsent(true)"}, "O|Applovin consent: Yes"},
        {"no", {{id, false}}, {"SetHasUserConsent(false)"}, "O|Applovin consent: No"},
        {"unknown", {{"other", true}}, {}, "O|Applovin consent: Unknown"},
    };
    // A platform is present but holds no answers, so the rows below decide everything that is
    // passed on.
    UseConsentAnswers({});
    Service().Initialize();
    consentPlatform.Finish(InitializationResult::Initialized);
    RunFor(1.f);
    ASSERT_EQ(State(), InitializationResult::Initialized);
    // Both records are emptied of the start's output, so every row is compared with the effects of
    // its own update.
    TakeCalls();
    ApplovinLines();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The map must change before the event is raised, because the service reads the answers
        // while handling the event.
        consentPlatform.consentMap = row.answers;
        consentPlatform.ConsentUpdated().Raise();
        EXPECT_EQ(TakeCalls(), row.calls);
        EXPECT_THAT(ApplovinLines(), Contains(row.line));
    }
}

TEST_F(ApplovinMediationServiceTest, RegistersWithTheAdModuleBindsItsSettingsAndOpensTheDebugger) {
    // An empty object is enough for the settings module, whose config must exist for the list of
    // bound assets to be checked.
    WriteResource("Config/DorvishConfig", nlohmann::json::object());
    ApplovinMediationService::Inject();
    EXPECT_EQ(Kestrow::Service(), &Service());
    // A second service that registers later must not replace the first, otherwise the active
    // mediation would depend on which one came last.
    DummyMediationService::Instance().RegisterToModule();
    EXPECT_EQ(Kestrow::Service(), &Service()) << "the first registration wins";
    const auto config = Dorvish::Config();
    ASSERT_TRUE(config);
    const auto applovin = framework::TWUtility::LoadConfig<ApplovinMediationServiceConfig>();
    // Compares pointers, not contents: remote values must be written into the very object that
    // `LoadConfig` hands to the service.
    EXPECT_TRUE(std::any_of(config->ConfigLists.begin(), config->ConfigLists.end(),
                            [&](const auto& entry) { return entry.asset == applovin; }));
    // The exact list also shows that registering made no MAX call of its own before the debugger
    // was opened.
    Kestrow::OpenDebugMenu();
    EXPECT_THAT(sdk::MaxSdk::Calls(), ElementsAre("ShowMediationDebugger()"));
}

TEST_F(ApplovinMediationServiceTest, UntilItHasStartedTheAdModuleSeesNoAdsOfIt) {
    // As on a device offline at its first start: the service registered, its SDK not started.
    ApplovinMediationService::Inject();
    ASSERT_EQ(Kestrow::Service(), &Service());
    EXPECT_FALSE(Kestrow::Banner().IsLoaded());
    EXPECT_FALSE(Kestrow::Interstitial().IsLoading());
    EXPECT_FALSE(Kestrow::RewardedVideo().IsShowing());
    EXPECT_EQ(Kestrow::Banner().Data(), nullptr);
}

} // namespace services::testing_ads

namespace services::testing_ads {

// Follows one interstitial from the module's `Load` through MAX to the module's `Closed` event and
// an Adjust event, so it fails if any link between the layers is lost.
TEST_F(ApplovinMediationServiceTest, TheAdModuleRunsItsAdsThroughMaxEndToEnd) {
    WriteKestrowConfig({{"InterstitialShowCap", 0}, {"FirstInterstitialShowCap", 0}});
    // Consent answers before the service is injected, so the start has no wait and the ads are
    // ready after the one second run below.
    FailConsent();
    ApplovinMediationService::Inject();
    Start(false);
    RunFor(1.f);
    ASSERT_TRUE(Service().Ready());
    Kestrow::Interstitial().Load();
    Kestrow::Banner().Load();
    // Loads end in simulated time, so the interstitial counts as loaded only after this run.
    RunFor(1.5f);
    ASSERT_TRUE(Kestrow::Interstitial().IsLoaded());
    EXPECT_THAT(sdk::MaxSdk::Calls(), Contains("CreateBanner(banner, 7)"));
    std::vector<bool> closed;
    Kestrow::Interstitial().Closed.Subscribe([&](bool value) { closed.push_back(value); });
    Kestrow::Interstitial().Show(std::string("level_end"));
    RunFor(0.5f);
    EXPECT_THAT(closed, ElementsAre(true));
    // The event names the MAX unit, "inter", which shows that the unit's own data travelled up
    // through the module.
    EXPECT_THAT(adjust->events, Contains(::testing::HasSubstr("unit=inter")));
}

} // namespace services::testing_ads

namespace services::testing_ads {

// A device counts as a tester when its advertising id is listed in the module settings. It then
// gets the creative debugger in both rounds, while the mediation debugger and Amazon's test mode
// follow the setting.
TEST_F(ApplovinMediationServiceTest, ATesterDeviceGetsTheDebuggersAsTheModuleSettingsSay) {
    for (bool openDebugger : {false, true}) {
        SCOPED_TRACE(openDebugger);
        ResetFramework();
        ResetSdks();
        ASSERT_TRUE(framework::MainThreadDispatcher::Instance());
        WriteKestrowConfig({{"TestDeviceIds", {"tester-1"}},
                            {"OpenMediationDebuggerOnTestDevices", openDebugger}});
        WriteApplovinConfig({{"AmazonAdapterEnabled", true}});
        // The three scripted answers form a chain: the player class gives the activity, the client
        // class gives an object of class "AdInfo", and `getId` on that class gives "tester-1", the
        // id listed above.
        engine::NativeBridge::Script({.className = framework::AdIdUtility::kPlayerClass,
                                      .member = "currentActivity",
                                      .objectClass = "android.app.Activity"});
        engine::NativeBridge::Script({.className = framework::AdIdUtility::kClientClass,
                                      .member = "getAdvertisingIdInfo",
                                      .objectClass = "AdInfo"});
        engine::NativeBridge::Script({.className = "AdInfo", .member = "getId", .value = "tester-1"});
        ApplovinMediationService::Inject();
        Start(false);
        // The advertising id arrives after some simulated time. The tester status is asserted
        // before consent is released, because the SDK setup that follows depends on it.
        RunFor(0.2f);
        ASSERT_TRUE(Kestrow::IsTesterDevice());
        FailConsent();
        RunFor(1.f);
        const auto calls = sdk::MaxSdk::Calls();
        EXPECT_THAT(calls, Contains("SetCreativeDebuggerEnabled(true)"));
        // Counts the calls instead of searching for one, so opening the debugger twice would fail
        // too.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ShowMediationDebugger()"),
                  openDebugger ? 1 : 0);
        EXPECT_THAT(sdk::Amazon::Calls(),
                    Contains(std::string("EnableTesting(") + (openDebugger ? "true" : "false") + ")"));
    }
}

} // namespace services::testing_ads
