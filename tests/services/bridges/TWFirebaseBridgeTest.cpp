#include "services/bridges/TWFirebaseBridge.h"
#include "tests/services/bridges/BridgeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using Firebase = TWFirebaseBridge;

class TWFirebaseBridgeTest : public testing_bridges::BridgeTest {
protected:
    /// Every state the bridge reports, in order.
    std::vector<InitializationResult> states;
    void WatchStates() {
        Firebase::Instance().State().Subscribe([this](bool init, const InitializationResult& r) {
            if (!init) states.push_back(r);
        });
    }
    long Index(const std::string& line) { return IndexOf(Firebase::kLoggerName, line); }
};

TEST_F(TWFirebaseBridgeTest, StartsTheAppThenConfiguresCrashReporting) {
    sdk::Scenario::Set({{"adjust", {{"adid", "adid-7"}}}});
    RegisterConsent({{Firebase::kCrashlyticsTemplateId, true}});
    FinishConsentManager();
    Firebase::Instance().Initialize();
    EXPECT_FALSE(Firebase::Instance().Ready());
    RunFor(0.5f);

    EXPECT_TRUE(Firebase::Instance().Ready());
    ASSERT_TRUE(Firebase::Instance().FirebaseApp());
    EXPECT_EQ(Firebase::Instance().FirebaseApp(), sdk::FirebaseApp::DefaultInstance());
    EXPECT_EQ(sdk::FirebaseCrashlytics::UserId(), "adid-7");
    EXPECT_TRUE(sdk::FirebaseCrashlytics::IsCrashlyticsCollectionEnabled());
    const long appDone = Index("O|Firebase app initialization completed.");
    const long crashlyticsDone = Index("O|Crashlytics initialization completed.");
    const long consentApplied = Index("O|Crashlytics collection enabled: Yes");
    const long userId = Index("O|Crashlytics user ID: adid-7");
    ASSERT_GE(appDone, 0);
    EXPECT_LT(appDone, crashlyticsDone);
    // The consent manager answered at once; the Adjust id arrived after the configuration line.
    EXPECT_LT(consentApplied, crashlyticsDone);
    EXPECT_LT(crashlyticsDone, userId);
}

TEST_F(TWFirebaseBridgeTest, ConfigurationLineComesBeforeEitherAnswer) {
    sdk::Scenario::Set({{"adjust", {{"adidSeconds", 2.0}}}});
    RegisterConsent({{Firebase::kCrashlyticsTemplateId, false}});
    Firebase::Instance().Initialize();
    RunFor(0.5f);

    EXPECT_GE(Index("O|Crashlytics initialization completed."), 0);
    EXPECT_TRUE(sdk::FirebaseCrashlytics::Calls().empty());

    FinishConsentManager();
    RunFor(2.f);
    EXPECT_THAT(sdk::FirebaseCrashlytics::Calls(),
                ElementsAre("collection false", std::string("userId ") +
                                                    sdk::AdjustDeviceId::kDefaultAdid));
}

TEST_F(TWFirebaseBridgeTest, ConsentUpdatesSwitchCollection) {
    RegisterConsent({{Firebase::kCrashlyticsTemplateId, false}});
    FinishConsentManager();
    Firebase::Instance().Initialize();
    RunFor(0.5f);
    EXPECT_FALSE(sdk::FirebaseCrashlytics::IsCrashlyticsCollectionEnabled());

    consent.consentMap = std::map<std::string, bool>{{Firebase::kCrashlyticsTemplateId, true}};
    DataUsageConsentManager::ConsentUpdated().Raise();
    EXPECT_TRUE(sdk::FirebaseCrashlytics::IsCrashlyticsCollectionEnabled());
    EXPECT_GE(Index("O|Crashlytics collection enabled: Yes"), 0);

    // A template the map lacks reads as Unknown, which switches collection off.
    consent.consentMap = std::map<std::string, bool>{};
    DataUsageConsentManager::ConsentUpdated().Raise();
    EXPECT_FALSE(sdk::FirebaseCrashlytics::IsCrashlyticsCollectionEnabled());
    EXPECT_GE(Index("O|Crashlytics collection enabled: Unknown"), 0);
}

TEST_F(TWFirebaseBridgeTest, UnavailableDependenciesFailButCrashReportingIsConfigured) {
    sdk::Scenario::Set({{"firebase", {{"dependencyStatus", "UnavailableUpdating"}}},
                        {"adjust", {{"adid", "adid-9"}}}});
    RegisterConsent({{Firebase::kCrashlyticsTemplateId, true}});
    FinishConsentManager();
    bool initialized = false;
    Firebase::Instance().WhenInitialized([&] { initialized = true; });
    Firebase::Instance().Initialize();
    RunFor(0.5f);

    EXPECT_EQ(Firebase::Instance().State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Firebase::Instance().FailureReason(), FailureReason::ThirdParty);
    EXPECT_FALSE(initialized);
    EXPECT_FALSE(Firebase::Instance().FirebaseApp());
    EXPECT_GE(Index("E|Firebase app init result: UnavailableUpdating"), 0);
    EXPECT_TRUE(sdk::FirebaseCrashlytics::IsCrashlyticsCollectionEnabled());
    EXPECT_EQ(sdk::FirebaseCrashlytics::UserId(), "adid-9");
    EXPECT_GE(Index("O|Crashlytics initialization completed."), 0);
}

struct FirebaseExceptionRow {
    const char* name;
    nlohmann::json scenario;
    std::vector<InitializationResult> states;
};

void PrintTo(const FirebaseExceptionRow& row, std::ostream* os) {
    *os << row.name;
}

class TWFirebaseBridgeExceptionTest : public TWFirebaseBridgeTest,
                                      public ::testing::WithParamInterface<FirebaseExceptionRow> {
};

TEST_P(TWFirebaseBridgeExceptionTest, ExceptionFailsThroughTheSourcesLogger) {
    const auto& row = GetParam();
    sdk::Scenario::Set(row.scenario);
    FinishConsentManager();
    WatchStates();
    Firebase::Instance().Initialize();
    RunFor(0.5f);

    EXPECT_EQ(states, row.states);
    EXPECT_EQ(Firebase::Instance().FailureReason(), FailureReason::ThirdParty);
    // The SDK's exceptions name no source, so the line goes to the logger of their type.
    EXPECT_THAT(LinesOf("FirebaseException"),
                Contains("E|[!] Failed to initialize Firebase SDK."));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TWFirebaseBridgeExceptionTest,
    ::testing::Values(
        FirebaseExceptionRow{"DependencyCheck",
                             {{"firebase", {{"dependencyCheckThrows", true}}}},
                             {InitializationResult::Initializing,
                              InitializationResult::FailedToInitialize}},
        FirebaseExceptionRow{"CrashReportingAfterInitialized",
                             {{"firebaseCrashlytics", {{"throws", true}}}},
                             {InitializationResult::Initializing,
                              InitializationResult::Initialized,
                              InitializationResult::FailedToInitialize}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace services
