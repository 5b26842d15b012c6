/*
 * Runs AdjustAnalyticsService against a recording Adjust SDK and checks what reaches it: events,
 * ad revenue, consent, push tokens, deep links and attribution. The fixture writes the settings, a
 * test may change them, and Start() then initializes the service. After that, direct calls and
 * raised signals end up in Adjust's static records and in the service's log lines. Those records
 * are shared by the whole process, so the fixture clears them around a test. Reading the log also
 * drains it, which is why some tests call Lines() just to drop what the start wrote.
 */
#include "services/analytics/AdjustAnalyticsService.h"

#include "engine/application/Application.h"
#include "engine/native/NativeBridge.h"
#include "engine/storage/StoredPreferences.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/runtime/PauseStateManager.h"
#include "sdk/Scenario.h"
#include "sdk/adjust/Adjust.h"
#include "services/analytics/AttributionInfo.h"
#include "services/analytics/NullAttribution.h"
#include "services/analytics/models/NullAttribution.h"
#include "services/notifications/AndroidNotificationCenter.h"
#include "services/notifications/Nudget.h"
#include "tests/services/analytics/AnalyticsFixture.h"
#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"
#include "tests/services/consent/TcfTestEncoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace services {
namespace {

using framework::InitializationResult;
using sdk::Adjust;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using Granular = sdk::AdjustThirdPartySharing::GranularOption;
using Sharing = sdk::AdjustThirdPartySharing::PartnerSharingSetting;

// Leaves the service unstarted, so a test can still rewrite settings, script the SDK or queue
// sends before it calls Start().
class AdjustAnalyticsServiceTest : public testing_analytics::AnalyticsTest {
protected:
    AdjustAnalyticsServiceTest() {
        Adjust::Reset();
        sdk::Scenario::Reset();
        // An event has two tokens, and the SDK must get the `_adjustToken` one: sending
        // "level5_start" is expected to arrive as "tok_l5", not "l5".
        WritePellmorConfig({{"events",
                             {{"iap_total", {{"token", "iap_total"}, {"_adjustToken", "tok_iap"}}},
                              {"level5_start", {{"token", "l5"}, {"_adjustToken", "tok_l5"}}},
                              {"onDeeplink", {{"token", "dl"}, {"_adjustToken", "tok_dl"}}}}}});
        WriteServiceConfig();
        // Touched here, on the test's own thread, before a test lets another thread hand over work
        // for the main one.
        framework::MainThreadDispatcher::Instance();
    }
    // Clears the static records and the scripted scenario again, so that tests of other fixtures
    // in the same process don't inherit them.
    ~AdjustAnalyticsServiceTest() override {
        Adjust::Reset();
        sdk::Scenario::Reset();
    }

    // Starts from the same defaults on every call, so changes from an earlier call don't add up.
    // `update` replaces whole top-level keys: passing a blank `androidAppToken` keeps the partner
    // list, while passing a partner list would replace it rather than extend it.
    void WriteServiceConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        // The partner order counts, because the consent test finds apple_ads and then facebook by
        // index in the sent records.
        nlohmann::json config{{"androidAppToken", "app123"},
                              {"partnerSharingDictonary",
                               {{{"partner", "apple_ads"}, {"templateId", "weoN4Lb_MjWLuu"}},
                                {{"partner", "facebook"}, {"templateId", "ocv9HNX_g"}},
                                {{"partner", "snapchat"}, {"templateId", "QcD9GVNXZ"}}}}};
        config.update(changes);
        WriteResource("Config/AdjustAnalyticsServiceConfig", config);
    }

    static AdjustAnalyticsService& Service() { return AdjustAnalyticsService::Instance(); }
    static void Start() { Service().Initialize(); }
    std::vector<std::string> Lines() { return TakeLines(AdjustAnalyticsService::kLoggerName); }
    /// The SDK calls after `InitSdk` and the consent it sent at start.
    static std::vector<std::string> CallsFrom(const std::string& first) {
        const auto& calls = Adjust::Calls();
        // The result starts with `first` itself: with calls a, offline, online, asking for
        // "offline" gives offline, online. If `first` was never called, the search stops at the
        // end and the result is empty. It is a copy, so later SDK calls don't show up in it.
        auto it = std::find(calls.begin(), calls.end(), first);
        return {it, calls.end()};
    }
};

// The send is queued before the start fails, so the empty call list proves two things: the SDK was
// never started and the queue was not flushed on failure.
TEST_F(AdjustAnalyticsServiceTest, AMissingAppTokenFailsTheStartAndQueuedSendsNeverRun) {
    WriteServiceConfig({{"androidAppToken", ""}});
    Service().SendCustom("level5_start");
    Start();
    EXPECT_EQ(Service().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Service().FailureReason(), framework::FailureReason::InvalidConfig);
    EXPECT_THAT(Lines(), Contains("E|App Token is invalid."));
    EXPECT_THAT(Adjust::Calls(), IsEmpty());
}

TEST_F(AdjustAnalyticsServiceTest, SendsWaitForTheStartAndRunInOrder) {
    Service().SendCustom("level5_start",
                         AnalyticsParameters{{"level", 5}, {"mode", "hard"}, {"none", nullptr}});
    Service().SendInAppPurchaseRevenueEvent("iap_total", 4.99, "USD");
    // This send is queued like the others, because the name is checked when the call finally runs.
    // That is why three sends give three warnings but just two events, with the name error logged
    // after the start.
    Service().SendECPMEvent("", 2.0, "USD");
    EXPECT_THAT(Lines(), ElementsAre("W|SendCustom will be invoked after successful initialization",
                                     "W|SendInAppPurchaseRevenueEvent will be invoked after "
                                     "successful initialization",
                                     "W|SendECPMEvent will be invoked after successful "
                                     "initialization"));
    EXPECT_THAT(Adjust::Events(), IsEmpty());

    Start();
    ASSERT_EQ(Adjust::Events().size(), 2u);
    const auto& custom = Adjust::Events()[0];
    EXPECT_EQ(custom.eventToken, "tok_l5");
    // Parameters keep their order and become text, 5 turning into "5". A null one is sent with an
    // empty value instead of being dropped.
    EXPECT_THAT(custom.callbackParameters,
                ElementsAre(std::pair<std::string, std::string>{"level", "5"},
                            std::pair<std::string, std::string>{"mode", "hard"},
                            std::pair<std::string, std::string>{"none", ""}));
    const auto& purchase = Adjust::Events()[1];
    EXPECT_EQ(purchase.eventToken, "tok_iap");
    EXPECT_EQ(purchase.currency, "USD");
    ASSERT_TRUE(purchase.revenue);
    // Widened to double, 0.85f is about 0.85000002384, so the revenue is about 4.24150012 and not
    // 4.2415. The gap is tiny but far above what EXPECT_DOUBLE_EQ tolerates, so changing the
    // factor to a double would fail here.
    EXPECT_DOUBLE_EQ(*purchase.revenue, 4.99 * static_cast<double>(0.85f));
    EXPECT_NE(*purchase.revenue, 4.99 * 0.85) << "the 32-bit factor is widened";
    EXPECT_NEAR(*purchase.revenue, 4.2415001, 1e-7);

    const auto lines = Lines();
    EXPECT_THAT(lines, Contains("O|Send custom event: level5_start (tok_l5)"));
    EXPECT_THAT(lines, Contains("O|Parameters:\nlevel: 5\nmode: hard\nnone: \n"));
    EXPECT_THAT(lines, Contains("O|Send IAP Revenue event: iap_total (tok_iap)"));
    EXPECT_THAT(lines, Contains("E|eventName is invalid!"));
}

// Unlike a purchase, an ECPM value is not scaled: 0.012 goes in and 0.012 must come out, without
// the 0.85 factor.
TEST_F(AdjustAnalyticsServiceTest, AnEcpmEventCarriesTheValueAsRevenue) {
    WritePellmorConfig(
        {{"events", {{"ecpmGreaterThan10", {{"token", "ecpm10"}, {"_adjustToken", "tok_ecpm10"}}}}}});
    Start();
    Lines();
    Service().SendECPMEvent("ecpmGreaterThan10", 0.012, "EUR");
    ASSERT_EQ(Adjust::Events().size(), 1u);
    const auto& event = Adjust::Events()[0];
    EXPECT_EQ(event.eventToken, "tok_ecpm10");
    EXPECT_EQ(event.currency, "EUR");
    ASSERT_TRUE(event.revenue);
    EXPECT_DOUBLE_EQ(*event.revenue, 0.012);
    EXPECT_THAT(Lines(), Contains("O|Send ECPM event: ecpmGreaterThan10 (tok_ecpm10)"));
}

// The overload with product and purchase data skips the queue that the short form uses. Start() is
// never called here, yet the event is recorded straight away.
TEST_F(AdjustAnalyticsServiceTest, TheStoreFormIsSentAtOnceAndRefusesAnEmptyNameOnTheConsole) {
    Service().SendInAppPurchaseRevenueEvent("iap_total", "com.fernvale.noads", "", "purchase-1",
                                            1.0, "EUR");
    ASSERT_EQ(Adjust::Events().size(), 1u) << "not deferred";
    const auto& event = Adjust::Events()[0];
    EXPECT_EQ(event.productId, "com.fernvale.noads");
    EXPECT_EQ(event.transactionId, std::nullopt);
    EXPECT_EQ(event.purchaseToken, "purchase-1");
    EXPECT_DOUBLE_EQ(*event.revenue, static_cast<double>(0.85f));
    EXPECT_THAT(Lines(),
                ElementsAre("O|Send IAP Revenue event with transactionId: iap_total -  (tok_iap)"));

    Service().SendInAppPurchaseRevenueEvent("", "p", "t", "k", 1.0, "EUR");
    EXPECT_EQ(Adjust::Events().size(), 1u);

    EXPECT_THAT(Lines(), IsEmpty());
    // The refusal is not written under the service's logger, so it has to be looked up through the
    // base class. The qualified name is needed because the fixture's own Lines() hides the
    // inherited one.
    EXPECT_THAT(FrameworkTest::Lines(""), Contains("eventName is invalid!"));

    // The settings are removed before the reset, so the service used next finds none. Adjust's
    // records outlive the framework reset, which is why the event count goes on from one to two.
    RemoveResource("Config/AdjustAnalyticsServiceConfig");
    ResetFramework();
    Service().SendInAppPurchaseRevenueEvent("iap_total", "p", "t", "", 2.0, "EUR");
    ASSERT_EQ(Adjust::Events().size(), 2u) << "without settings the default factor applies";
    EXPECT_DOUBLE_EQ(*Adjust::Events()[1].revenue, 2.0 * static_cast<double>(0.85f));
}

// Walks a table of revenues and source names. The row with 0.0 and "unity" is wrong on both counts
// and must report just the revenue, which pins the order of the checks. "admost-admob" contains
// the names of two known sources and must resolve to admost_sdk, so admost has to win over admob.
TEST_F(AdjustAnalyticsServiceTest, AdRevenueChecksTheRevenueFirstThenTheSource) {
    Start();
    Lines();
    struct Row {
        double revenue;
        std::string sdkSource;
        std::string source;
        std::string error;
    };
    const Row rows[] = {
        {0.02, "AppLovin-MAX", "applovin_max_sdk", ""},
        {0.02, "Google AdMob", "admob_sdk", ""},
        {0.02, "admost-admob", "admost_sdk", ""},
        {0.02, "IronSource", "ironsource_sdk", ""},
        {0.02, "unity", "", "E|source is invalid!"},
        {0.02, "", "", "E|source is invalid!"},
        {0.0, "unity", "", "E|Revenue value is invalid."},
        {-1.0, "AppLovin", "", "E|Revenue value is invalid."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sdkSource + " " + std::to_string(row.revenue));
        // The records grow from row to row, so a row is judged by the change in count and not by
        // the total.
        const auto before = Adjust::AdRevenues().size();
        Service().SendAdRevenue(row.revenue, "net", "unit", "place", row.sdkSource, "USD");
        const auto lines = Lines();
        if (row.error.empty()) {
            ASSERT_EQ(Adjust::AdRevenues().size(), before + 1);
            const auto& sent = Adjust::AdRevenues().back();
            EXPECT_EQ(sent.source, row.source);
            EXPECT_EQ(sent.adRevenueNetwork, "net");
            EXPECT_EQ(sent.adRevenueUnit, "unit");
            EXPECT_EQ(sent.adRevenuePlacement, "place");
            // The amount is fixed text because the accepted rows all use 0.02. An accepted row
            // with another revenue would need this line built from the row.
            EXPECT_THAT(lines, ElementsAre("O|Send ad revenue event: " + row.source +
                                           " (net): 0.02 USD; unit; place"));
        } else {
            EXPECT_EQ(Adjust::AdRevenues().size(), before);
            EXPECT_THAT(lines, ElementsAre(row.error));
        }
    }
}

TEST_F(AdjustAnalyticsServiceTest, TheFacebookAppIdIsPassedOnUnlessBlank) {
    for (const std::string appId : {"", "  ", "4711"}) {
        SCOPED_TRACE("app id '" + appId + "'");
        // The service is a singleton, so without a fresh framework a later round would meet one
        // that has already started. Adjust is cleared as well, or Config() could still hold the
        // previous round's app id.
        ResetFramework();
        Adjust::Reset();
        WriteServiceConfig();
        sdk::Scenario::Set({{"facebook", {{"appId", appId}}}});
        Start();
        ASSERT_TRUE(Adjust::Config());
        const bool passed = appId == "4711";
        EXPECT_EQ(Adjust::Config()->fbAppId,
                  passed ? std::optional<std::string>(appId) : std::nullopt);
        // Matches() turns the matcher into a bool, so one line checks that the log entry is there
        // for "4711" and missing for the blank ids.
        EXPECT_EQ(::testing::Matches(Contains("O|Setting Facebook App Id: 4711"))(Lines()), passed);
    }
}

// The token goes out once both this service and the notification module have started, in either
// order. Without a token, or when the module fails to start, nothing may be sent.
TEST_F(AdjustAnalyticsServiceTest, ThePushTokenFollowsTheNotificationModuleStart) {
    struct Row {
        const char* name;
        std::string token;
        bool notificationsEnabled;
        bool startedFirst;
        bool sent;
    };
    for (const auto& row :
         {Row{"started before", "push-1", true, true, true},
          Row{"started after", "push-1", true, false, true}, Row{"no token", "", true, true, false},
          Row{"failed start", "push-1", false, true, false}}) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        Adjust::Reset();
        WriteServiceConfig();
        WriteResource("Config/NudgetConfig", {{"Enabled", row.notificationsEnabled}});
        // Scripts the permission answer as allowed, so that the outcome of a row depends on its
        // Enabled setting and its token.
        engine::NativeBridge::Script({.className = AndroidNotificationCenter::kCenterClass,
                                      .member = "UserPermissionToPost",
                                      .value = static_cast<int>(NotificationPermission::Allowed)});
        // The token is known before either start in every row. In the "started after" row it is
        // therefore the module's start, not the token's arrival, that triggers the send.
        Nudget::SetDeviceToken(row.token);
        const auto startNotifications = [this] {
            Nudget::Instance().Initialize();
            // Waits for a terminal state instead of a successful one, because the disabled row
            // ends in failure. The five-second limit keeps the loop from running on if the start
            // never ends.
            Engine().RunUntil(
                [] { return framework::IsTerminal(Nudget::Instance().State().Value()); }, 5.f);
        };
        if (row.startedFirst) startNotifications();
        Start();
        if (!row.startedFirst) {
            EXPECT_THAT(Adjust::Calls(), Not(Contains("setPushToken push-1")));
            startNotifications();
        }
        const auto calls = CallsFrom("initSdk app123");
        if (row.sent) {
            ASSERT_GE(calls.size(), 2u);
            // If the module was ready first, the token directly follows initSdk at index 1.
            // Otherwise the service's own start calls come in between and the token is the last
            // call. The size check above keeps index 1 in range.
            EXPECT_EQ(row.startedFirst ? calls[1] : calls.back(), "setPushToken push-1")
                << "right after the SDK's start";
            EXPECT_THAT(Lines(), Contains("O|SendTokenForUninstallTrack: push-1"));
        } else {
            EXPECT_THAT(calls, Not(Contains(::testing::StartsWith("setPushToken"))));
        }
    }
}

// Partners are answered by template id, Google by the encoded consent string. Snapchat's template
// has no answer and is skipped, so the records are Google, apple_ads and facebook: three, not
// four.
TEST_F(AdjustAnalyticsServiceTest, ConsentFollowsTheAnswersAndSkipsUnknownOnes) {
    // Vendor 755 consents to purposes 1, 3 and 4 only: personalization yes, user data no.
    UseConsentAnswers({{"weoN4Lb_MjWLuu", false}, {"ocv9HNX_g", true}},
                      testing_consent::TcfTestEncoder::Encode({}), Area::EuropeEconomicArea);
    Start();
    EXPECT_THAT(Adjust::MeasurementConsents(), IsEmpty()) << "Adjust's template is unanswered";
    ASSERT_EQ(Adjust::ThirdPartySharings().size(), 3u);
    // Held as a copy, because the consent update further down adds to the records and this one is
    // compared again after that.
    const auto google = Adjust::ThirdPartySharings()[0];
    EXPECT_EQ(google.isEnabled, std::nullopt);
    EXPECT_THAT(google.granularOptions,
                ElementsAre(Granular{"google_dma", "eea", "1"},
                            Granular{"google_dma", "ad_personalization", "1"},
                            Granular{"google_dma", "ad_user_data", "0"}));
    EXPECT_THAT(Adjust::ThirdPartySharings()[1].partnerSharingSettings,
                ElementsAre(Sharing{"apple_ads", "install", false},
                            Sharing{"apple_ads", "events", false},
                            Sharing{"apple_ads", "sessions", false}));
    EXPECT_THAT(Adjust::ThirdPartySharings()[2].partnerSharingSettings,
                ElementsAre(Sharing{"facebook", "install", true},
                            Sharing{"facebook", "events", true},
                            Sharing{"facebook", "sessions", true}));
    const auto lines = Lines();
    EXPECT_THAT(lines, Contains("O|Third Party Sharing Settings has set for Google. Ad "
                                "Personalization Consent = Yes; Ad User Data Consent = No; Is "
                                "EEA User = True"));
    EXPECT_THAT(lines, Contains("O|Third Party Sharing Settings has set for apple_ads "
                                "(weoN4Lb_MjWLuu). Consent = No"));

    // Assigning replaces the whole map, so the partner answers are gone and just Adjust's own
    // template is answered. The update therefore sends the measurement consent for the first time
    // and repeats Google's record, which doesn't depend on this map.
    consentPlatform.consentMap = std::map<std::string, bool>{{"Jy6PlrM3", true}};
    consentPlatform.ConsentUpdated().Raise();
    EXPECT_THAT(Adjust::MeasurementConsents(), ElementsAre(true));
    ASSERT_EQ(Adjust::ThirdPartySharings().size(), 4u) << "only Google's record: partners unknown";
    EXPECT_EQ(Adjust::ThirdPartySharings()[3].granularOptions, google.granularOptions);
    EXPECT_THAT(Lines(), Contains("O|Track Measurement Consent: Yes"));
}

// With nothing answered, the two ad consents are left out of Google's record instead of being sent
// as "0", which would read as a refusal. The log shows them as Unknown, and the EEA flag is sent
// regardless.
TEST_F(AdjustAnalyticsServiceTest, UnansweredConsentStillSendsTheEeaFlag) {
    UseConsentAnswers({});
    Start();
    EXPECT_THAT(Adjust::MeasurementConsents(), IsEmpty());
    ASSERT_EQ(Adjust::ThirdPartySharings().size(), 1u);
    EXPECT_THAT(Adjust::ThirdPartySharings()[0].granularOptions,
                ElementsAre(Granular{"google_dma", "eea", "0"}));
    EXPECT_THAT(Lines(), Contains("O|Third Party Sharing Settings has set for Google. Ad "
                                  "Personalization Consent = Unknown; Ad User Data Consent = "
                                  "Unknown; Is EEA User = False"));
}

TEST_F(AdjustAnalyticsServiceTest, FollowsTheNetworkAndThePause) {
    // Set before the start and without raising the signal, so the first "offline" can come just
    // from the service reading the current state as it starts.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Start();
    auto& network = framework::InternetConnectionManager::NetworkReachabilityChanged();
    network.Raise(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    network.Raise(engine::NetworkReachability::NotReachable);
    network.Raise(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    framework::PauseStateManager::Paused().SetValue(true);
    framework::PauseStateManager::Paused().SetValue(false);
    // The five raised changes follow that first "offline" one to one: carrier data gives online,
    // the loss gives offline, local network gives online, then pause and resume. An exact match
    // also rules out repeated calls.
    EXPECT_THAT(CallsFrom("offline"),
                ElementsAre("offline", "online", "offline", "online", "pause", "resume"));
}

// Covers three links: one opened before the start, one opened after it, and a deferred one
// delivered by the SDK. The first two are handed to the SDK, while the deferred one is reported as
// the "onDeeplink" event. Exactly one event is expected, so the direct links must not create their
// own.
TEST_F(AdjustAnalyticsServiceTest, DeepLinksReachTheSdkAndDeferredOnesBecomeAnEvent) {
    WriteServiceConfig({{"deeplink", true}});
    sdk::Scenario::Set({{"adjust", {{"deferredDeeplink", "quimbly://gift"}}}});
    engine::Application::ActivateDeepLink("quimbly://launch");
    Start();
    engine::Application::ActivateDeepLink("quimbly://later");
    RunFor(1.1f);
    EXPECT_THAT(Adjust::Calls(), ::testing::IsSupersetOf({"processDeeplink quimbly://launch",
                                                          "processDeeplink quimbly://later"}));
    ASSERT_EQ(Adjust::Events().size(), 1u);
    EXPECT_EQ(Adjust::Events()[0].eventToken, "tok_dl");
    EXPECT_THAT(Adjust::Events()[0].callbackParameters,
                ElementsAre(std::pair<std::string, std::string>{"deeplink", "quimbly://gift"}));
    EXPECT_THAT(Lines(), Contains("O|Deeplink URL: quimbly://gift"));
}

TEST_F(AdjustAnalyticsServiceTest, AttributionFromAnotherThreadFinishesOnTheMainThread) {
    auto firebase = std::make_shared<testing_analytics::FakeFirebaseAnalyticsService>();
    Pellmor::RegisterService(firebase);
    Start();
    firebase->Answer(InitializationResult::Initialized);
    std::thread::id callbackThread;
    std::shared_ptr<const IAttributionInfo> reported;
    Service().SetAttributionChangeCallback([&](std::shared_ptr<const IAttributionInfo> info) {
        callbackThread = std::this_thread::get_id();
        reported = std::move(info);
    });

    sdk::AdjustAttribution attribution;
    attribution.trackerName = "Organic";
    attribution.trackerToken = "abc123";
    // The callback fills plain locals that are read right after this call, so the delivery must
    // have finished by the time it returns.
    Adjust::DeliverAttribution(attribution, true);
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    // A default thread id differs from the current one too, so it is this check that proves the
    // callback ran at all.
    ASSERT_TRUE(reported);
    EXPECT_EQ(reported->trackerName(), "Organic");
    // The callback is told at once on the delivering thread, but storing the tracker waits for the
    // main loop. Nothing may run the loop between the delivery and this check.
    EXPECT_FALSE(engine::StoredPreferences::HasKey("__trackerName__")) << "not yet on main";

    RunFor(0.1f);
    EXPECT_EQ(engine::StoredPreferences::GetString("__trackerName__"), "Organic");
    EXPECT_EQ(engine::StoredPreferences::GetString("__trackerToken__"), "abc123");
    EXPECT_THAT(firebase->userProperties,
                ElementsAre("trackerToken=abc123", "trackerName=Organic"));
}

// Just the name is in the preferences, so one property is expected and none for the missing token.
// It is stored before the start, since no attribution is delivered here.
TEST_F(AdjustAnalyticsServiceTest, StoredTrackerReachesFirebaseOnceItIsReady) {
    engine::StoredPreferences::SetString("__trackerName__", "Organic");
    auto firebase = std::make_shared<testing_analytics::FakeFirebaseAnalyticsService>();
    Pellmor::RegisterService(firebase);
    Start();
    firebase->Answer(InitializationResult::Initialized);
    RunFor(0.1f);
    EXPECT_THAT(firebase->userProperties, ElementsAre("trackerName=Organic"));
}

TEST_F(AdjustAnalyticsServiceTest, GetAttributionWaitsForAnAttribution) {
    Start();
    auto pending = Service().GetAttribution();
    RunFor(2.f);
    EXPECT_FALSE(pending.IsCompleted()) << "no limit: Adjust never answered";

    sdk::AdjustAttribution attribution;
    attribution.network = "Facebook";
    Adjust::DeliverAttribution(attribution, false);
    // The waiting task is picked up by the main loop, so the loop has to run once more before the
    // result can be read.
    RunFor(0.2f);
    ASSERT_TRUE(pending.IsCompleted());
    EXPECT_EQ(pending.Result()->network(), "Facebook");
    EXPECT_EQ(pending.Result()->costAmount(), std::nullopt);
}

TEST_F(AdjustAnalyticsServiceTest, TrackingResultsAreLoggedFieldByField) {
    sdk::Scenario::Set({{"adjust", {{"eventsFail", true}}}});
    Start();
    Service().SendCustom("level5_start");
    // Drops the lines from the start and the send. The failure arrives later, while the loop runs,
    // so the exact match below sees nothing but the tracking result.
    Lines();
    RunFor(0.1f);
    EXPECT_THAT(Lines(), ElementsAre("O|Event tracking failed!", "O|Message: Event failed",
                                     "O|EventToken: tok_l5", "O|WillRetry: True"));

    sdk::AdjustSessionSuccess session;
    session.adid = "adid-1";
    session.jsonResponse = nlohmann::json{{"ok", 1}};
    // Calls the handler that the service registered in the SDK config, so its lines are there
    // without running the loop. Since the match is exact, fields without a line here must not be
    // logged at all.
    Adjust::Config()->sessionSuccess(session);
    EXPECT_THAT(Lines(), ElementsAre("O|Session tracked successfully!", "O|Adid: adid-1",
                                     "O|JsonResponse: {\"ok\":1}"));
}

// The null records answer with real values, 0.0 and empty text, whereas an AttributionInfo built
// from an empty SDK record keeps its fields absent. Code that tests for a missing value will treat
// the two differently.
TEST(AttributionRecords, EmptyRecordsAreSharedAndAnswerEmptyTexts) {
    EXPECT_EQ(NullAttribution::Instance(), NullAttribution::Instance());
    EXPECT_EQ(NullAttribution::Instance()->costAmount(), 0.0);
    EXPECT_EQ(NullAttribution::Instance()->trackerName(), "");
    EXPECT_EQ(models::NullAttribution::Instance(), models::NullAttribution::Instance());
    // Compares bare addresses, so the two null records can be told apart although their types
    // differ.
    EXPECT_NE(static_cast<const void*>(models::NullAttribution::Instance().get()),
              static_cast<const void*>(NullAttribution::Instance().get()));
    EXPECT_EQ(models::NullAttribution::Instance()->adid(), "");

    const AttributionInfo empty{sdk::AdjustAttribution{}};
    EXPECT_EQ(empty.costAmount(), std::nullopt);
    EXPECT_EQ(empty.trackerName(), std::nullopt) << "absent stays absent";
}

} // namespace
} // namespace services
