/*
 * Checks the Firebase analytics service by what reaches the SDK's record of calls, events and
 * consents, and by the lines it logs. A start has two halves: `Initialize()` puts the service in
 * its starting state, and the bridge's answer completes or fails it. Sends made before that are
 * logged, then kept for the end of the start. Tests that compare a complete list of log lines
 * after a start first call `Lines()` to discard what the start logged.
 */
#include "services/analytics/FirebaseAnalyticsService.h"

#include "framework/runtime/TimeoutManager.h"
#include "sdk/Scenario.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "tests/services/analytics/AnalyticsFixture.h"
#include "tests/services/analytics/TestBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace services {
namespace {

using framework::InitializationResult;
using sdk::FirebaseAnalytics;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_analytics::TestBridge;
using Parameter = FirebaseAnalytics::Parameter;
using Status = FirebaseAnalytics::ConsentStatus;
using Type = FirebaseAnalytics::ConsentType;

class FirebaseAnalyticsServiceTest : public testing_analytics::AnalyticsTest {
protected:
    FirebaseAnalyticsServiceTest() {
        FirebaseAnalytics::Reset();
        sdk::FirebaseApp::Reset();
        // Maps the event name "iap_total" to the token "fb_iap_total", which is the name the SDK
        // is expected to receive, while the log keeps the original one.
        WritePellmorConfig({{"events", {{"iap_total", {{"token", "fb_iap_total"}}}}}});
        framework::TimeoutManager::Instance();
        // The device id is answered from another thread, but the join makes sure the answer has
        // been given before this callback returns, so no test has to wait for it.
        Service().UseBridge(TestBridge::Instance(), [](auto answer) {
            std::thread([answer] { answer("adid-42"); }).join();
        });
    }
    ~FirebaseAnalyticsServiceTest() override {
        FirebaseAnalytics::Reset();
        sdk::FirebaseApp::Reset();
        sdk::Scenario::Reset();
    }

    static FirebaseAnalyticsService& Service() { return FirebaseAnalyticsService::Instance(); }
    /// Starts the service and lets the bridge start Firebase.
    static void StartReady() {
        // The bridge is finished last, so everything that hangs on the end of the start, such as
        // sending the waiting events, has happened when this returns.
        Service().Initialize();
        sdk::FirebaseApp::DefaultInstance();
        TestBridge::Instance().Finish(InitializationResult::Initialized);
    }
    // Each call consumes the lines it returns, so a test with several checks on the same lines
    // must keep the result.
    std::vector<std::string> Lines() { return TakeLines(FirebaseAnalyticsService::kLoggerName); }
    // Needs at least one logged event, since `back()` on an empty list is undefined.
    static const FirebaseAnalytics::LoggedEvent& Last() {
        return FirebaseAnalytics::Events().back();
    }
};

TEST_F(FirebaseAnalyticsServiceTest, StartsWithTheBridgeSettingUserIdAndConsents) {
    // Written out instead of calling `StartReady()`, so the state can be checked before the bridge
    // finishes.
    Service().Initialize();
    EXPECT_EQ(Service().State().Value(), InitializationResult::Initializing);
    TestBridge::Instance().Finish(InitializationResult::Initialized);
    EXPECT_EQ(Service().State().Value(), InitializationResult::Initialized);
    // The order is part of the check, and so is the absence of further calls: user id first, then
    // collection, then consent.
    EXPECT_THAT(FirebaseAnalytics::Calls(),
                ElementsAre("userId adid-42", "collection True", "consent"));
    // No consent platform is registered in this test, and all four types are granted.
    EXPECT_THAT(FirebaseAnalytics::Consents().back(),
                ElementsAre(std::pair{Type::AnalyticsStorage, Status::Granted},
                            std::pair{Type::AdStorage, Status::Granted},
                            std::pair{Type::AdUserData, Status::Granted},
                            std::pair{Type::AdPersonalization, Status::Granted}));
    const auto lines = Lines();
    EXPECT_THAT(lines, Contains("O|Firebase ready: False"));
    EXPECT_THAT(lines, Contains("O|Firebase user id set to: adid-42"));
    EXPECT_THAT(lines, Contains("O|Firebase analytics collection enabled: Yes"));
    EXPECT_THAT(lines, Contains("O|Firebase consent for ad personalization: Yes"));
}

TEST_F(FirebaseAnalyticsServiceTest, UnknownConsentDisablesCollectionAndDeniesEverything) {
    // The platform requires consent but has no answers, and a missing answer has to count as a
    // refusal.
    UseConsentAnswers({});
    StartReady();
    EXPECT_THAT(FirebaseAnalytics::Calls(), Contains("collection False"));
    EXPECT_THAT(FirebaseAnalytics::Consents().back(),
                ElementsAre(std::pair{Type::AnalyticsStorage, Status::Denied},
                            std::pair{Type::AdStorage, Status::Denied},
                            std::pair{Type::AdUserData, Status::Denied},
                            std::pair{Type::AdPersonalization, Status::Denied}));
    // Changing the map alone tells the service nothing; raising the event makes it apply the
    // consents again, without a new start.
    consentPlatform.consentMap = std::map<std::string, bool>{{"diWdt4yLB", true}};
    consentPlatform.ConsentUpdated().Raise();
    // The last call is "consent", so collection was switched on before the consents were sent, the
    // same order as at the start.
    EXPECT_EQ(FirebaseAnalytics::Calls().back(), "consent");
    EXPECT_THAT(FirebaseAnalytics::Calls(), Contains("collection True"));
}

TEST_F(FirebaseAnalyticsServiceTest, ABridgeFailureOrTimeoutFailsTheStart) {
    Service().Initialize();
    TestBridge::Instance().Finish(InitializationResult::FailedToInitialize);
    EXPECT_EQ(Service().State().Value(), InitializationResult::FailedToInitialize);
    // A bridge that answers with a failure gives `ThirdParty`; one that does not answer in time
    // gives `Timeout`, as the late-bridge test shows.
    EXPECT_EQ(Service().FailureReason(), framework::FailureReason::ThirdParty);
}

TEST_F(FirebaseAnalyticsServiceTest, AnErrorDuringTheStartFailsItAndDropsTheWaitingSends) {
    // Replaces the fixture's device id source before the start. The exception must not leave the
    // service: it turns into a failed state even though the bridge itself reports success.
    Service().UseBridge(TestBridge::Instance(),
                        [](auto) { throw std::runtime_error("device id unavailable"); });
    Service().SendTutorialBegin();
    StartReady();
    EXPECT_EQ(Service().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Service().FailureReason(), framework::FailureReason::ThirdParty);
    EXPECT_THAT(Lines(),
                Contains(::testing::HasSubstr("Error occurred while initializing firebase")));
    // Gives a send that was wrongly kept the time to go out before the list is checked.
    RunFor(1.f);
    EXPECT_THAT(FirebaseAnalytics::Events(), IsEmpty());
}

TEST_F(FirebaseAnalyticsServiceTest, ALateBridgeStillInitializesAfterTheTimeout) {
    Service().Initialize();
    // Long enough for the start to time out with no answer from the bridge.
    RunFor(10.5f);
    EXPECT_EQ(Service().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Service().FailureReason(), framework::FailureReason::Timeout);
    // A timeout is not final: the late answer still moves the state from failed to initialized,
    // with no second `Initialize()`.
    TestBridge::Instance().Finish(InitializationResult::Initialized);
    EXPECT_EQ(Service().State().Value(), InitializationResult::Initialized);
}

TEST_F(FirebaseAnalyticsServiceTest, ASendThatThrowsIsSentOnceTheServiceInitializes) {
    Service().SendLevelStart("Level_3");
    EXPECT_THAT(FirebaseAnalytics::Events(), IsEmpty());
    // The event line is logged before the attempt, so it appears even though nothing was sent; the
    // two warnings then tell that the send threw and was put off.
    EXPECT_THAT(Lines(),
                ElementsAre("O|SendLevelStart (level_start\nParameters:\nlevel_name: Level_3)",
                            "W|SendLevelStartInternal produced an exception, sending "
                            "WhenInitialized",
                            "W|SendLevelStart will be invoked after successful initialization"));
    StartReady();
    // An assert, because `Last()` must not be called on an empty list.
    ASSERT_EQ(FirebaseAnalytics::Events().size(), 1u);
    EXPECT_EQ(Last().name, "level_start");
    EXPECT_THAT(*Last().parameters, ElementsAre(Parameter{"level_name", "Level_3"}));
    // The retry logs the event line again. The earlier copy was already consumed by `Lines()`, so
    // this one can only come from the retry.
    EXPECT_THAT(Lines(),
                Contains("O|SendLevelStart (level_start\nParameters:\nlevel_name: Level_3)"));
}

TEST_F(FirebaseAnalyticsServiceTest, ASendWaitingForAFailedServiceIsNeverSent) {
    Service().SendTutorialBegin();
    Service().Initialize();
    TestBridge::Instance().Finish(InitializationResult::FailedToInitialize);
    // The Firebase app is brought up after the failure and time is run, so the waiting send has
    // every chance to go out if it was not dropped.
    sdk::FirebaseApp::DefaultInstance();
    RunFor(1.f);
    EXPECT_THAT(FirebaseAnalytics::Events(), IsEmpty());
}

TEST_F(FirebaseAnalyticsServiceTest, ARetryThatThrowsAgainIsDropped) {
    // The setting stays on for the whole test, so both the first attempt and the retry throw. A
    // send gets one retry and is not queued again.
    sdk::Scenario::Set({{"firebaseAnalytics", {{"logEventThrows", true}}}});
    Service().SendAppOpen();
    StartReady();
    EXPECT_THAT(FirebaseAnalytics::Events(), IsEmpty());
    EXPECT_THAT(Lines(),
                Contains(::testing::StartsWith("E|SendAppOpen failed again and is dropped")));
}

TEST_F(FirebaseAnalyticsServiceTest, ExtrasAreCheckedByTheirExactType) {
    StartReady();
    Lines();
    // Nine extras go in and seven come out: `flag` and `nothing` have no accepted type and are
    // left out without stopping the event.
    Service().SendCustom("iap_total", AnalyticsParameters{{"count", 3},
                                                          {"ratio", 0.5f},
                                                          {"label", "x"},
                                                          {"flag", true},
                                                          {"big", std::int64_t{1} << 40},
                                                          {"share", 0.25},
                                                          {"wrapped", std::uint32_t{4000000000}},
                                                          {"huge", ~std::uint64_t{0}},
                                                          {"nothing", nullptr}});
    EXPECT_EQ(Last().name, "fb_iap_total");
    // Integers arrive as 64-bit and floats as double. `wrapped` is cast to a 32-bit int first:
    // 4000000000 - 4294967296 = -294967296. `huge` has all 64 bits set, which reads as -1 when
    // signed.
    EXPECT_THAT(
        *Last().parameters,
        ElementsAre(Parameter{"count", std::int64_t{3}}, Parameter{"ratio", 0.5},
                    Parameter{"label", "x"}, Parameter{"big", std::int64_t{1} << 40},
                    Parameter{"share", 0.25},
                    Parameter{"wrapped", std::int64_t{4000000000} - (std::int64_t{1} << 32)},
                    Parameter{"huge", std::int64_t{-1}}));
    // The messages about single extras come first, in the order of the extras, and the event line
    // last, with the values already cast.
    EXPECT_THAT(
        Lines(),
        ElementsAre("E|Parameter flag isn't int, float, long, double or string. Thus it won't be "
                    "sent",
                    "W|Parameter wrapped is uint. Casted to int",
                    "W|Parameter huge is ulong. Casted to long",
                    "E|Parameter nothing isn't int, float, long, double or string. Thus it won't "
                    "be sent",
                    "O|SendCustom (iap_total\nParameters:\n[count, 3\n][ratio, 0.5\n][label, x]\n"
                    "[big, 1099511627776]\n[share, 0.25]\n[wrapped, -294967296]\n[huge, -1]\n)"));

    // An empty name gives just the error, with no event line after it.
    Service().SendCustom("");
    EXPECT_THAT(Lines(), ElementsAre("E|EventName is invalid: Empty"));
}

TEST_F(FirebaseAnalyticsServiceTest, StandardSendsCarryTheirFixedParametersFirst) {
    StartReady();
    Lines();
    Service().SendLevelEnd("Level_7", true);
    EXPECT_EQ(Last().name, "level_end");
    // The flag goes out as the text "True", not as a number.
    EXPECT_THAT(*Last().parameters,
                ElementsAre(Parameter{"level_name", "Level_7"}, Parameter{"success", "True"}));

    // The extra repeats the name of a fixed parameter on purpose: extras are appended after the
    // fixed ones and replace nothing, so 0.01 and then 2 are sent.
    Service().SendAdImpression(0.01, "applovin", "unit-1", "BANNER", "max", "USD",
                               AnalyticsParameters{{"value", 2}});
    EXPECT_EQ(Last().name, "ad_impression");
    EXPECT_THAT(*Last().parameters,
                ElementsAre(Parameter{"ad_platform", "max"}, Parameter{"ad_source", "applovin"},
                            Parameter{"ad_unit_name", "unit-1"}, Parameter{"ad_format", "BANNER"},
                            Parameter{"value", 0.01}, Parameter{"currency", "USD"},
                            Parameter{"value", std::int64_t{2}}))
        << "an extra named like a fixed parameter goes out twice";

    Service().SendCustomInAppPurchase("iap_total", "noads", "EUR", 0.99f);
    EXPECT_EQ(Last().name, "fb_iap_total");
    // The expected price is cast from the same float because 0.99f widened to double is about
    // 0.9900000095, which does not equal 0.99.
    EXPECT_THAT(*Last().parameters,
                ElementsAre(Parameter{"item_id", "noads"}, Parameter{"currency", "EUR"},
                            Parameter{"price", static_cast<double>(0.99f)}));
    // The type is spelled out because a plain int would be ambiguous between the 64-bit and double
    // overloads.
    Service().SendSpendVirtualCurrency("coins", "hint", std::int64_t{30});
    EXPECT_THAT(*Last().parameters, ElementsAre(Parameter{"item_name", "hint"},
                                                Parameter{"virtual_currency_name", "coins"},
                                                Parameter{"value", std::int64_t{30}}));
    // The class is passed first and the name second, but the name is sent first.
    Service().SendScreenView("Shop", "shop_main");
    EXPECT_THAT(*Last().parameters, ElementsAre(Parameter{"screen_name", "shop_main"},
                                                Parameter{"screen_class", "Shop"}));
    Service().SendLevelUp(12);
    EXPECT_EQ(Last().name, "level_up");

    const auto lines = Lines();
    EXPECT_THAT(lines, Contains("O|SendLevelEnd (level_end\nParameters:\nlevel_name: Level_7\n"
                                "success: True\n)"));
    // With a single fixed parameter the bracket follows its value directly, whereas the two
    // parameters of the level end above put a line break before it.
    EXPECT_THAT(lines, Contains("O|SendLevelUp (level_up\nParameters:\nlevel: 12)"));

    // This send has its own wording for an empty name, different from the one `SendCustom` logs.
    Service().SendCustomInAppPurchase("", "noads", "EUR", 0.99f);
    EXPECT_THAT(Lines(), ElementsAre("E|eventName is invalid!"));
}

TEST_F(FirebaseAnalyticsServiceTest, NoExtrasDiffersFromAnEmptySet) {
    StartReady();
    Lines();
    Service().SendAppOpen();
    EXPECT_EQ(Last().name, "app_open");
    // Leaving the extras out sends no parameter set at all, while passing an empty one sends a set
    // with nothing in it. The log keeps the two apart as well.
    EXPECT_EQ(Last().parameters, std::nullopt);
    Service().SendAppOpen(AnalyticsParameters{});
    // An assert, since the next line dereferences the optional.
    ASSERT_TRUE(Last().parameters);
    EXPECT_THAT(*Last().parameters, IsEmpty());
    Service().SendTutorialEnd();
    EXPECT_EQ(Last().name, "tutorial_complete");
    EXPECT_THAT(Lines(),
                ElementsAre("O|SendAppOpen (app_open)", "O|SendAppOpen (app_open\nParameters:\n)",
                            "O|SendTutorialEnd (tutorial_complete)"));
}

} // namespace
} // namespace services
