/*
 * Runs the whole analytics start in one test. Three services register through their startup hooks
 * and three null services are registered directly; then the consent module and Pellmor are
 * initialized, in that order. Pellmor stays in its starting state until the bridge finishes. After
 * that, the attribution handed to the Adjust SDK is looked for among the user properties sent to
 * Firebase.
 */
#include "framework/runtime/MainThreadDispatcher.h"
#include "framework/runtime/TimeoutManager.h"
#include "sdk/Scenario.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/admost/AdmostAnalytics.h"
#include "sdk/firebase/FirebaseAnalytics.h"
#include "sdk/firebase/FirebaseApp.h"
#include "services/analytics/AdjustAnalyticsService.h"
#include "services/analytics/AdmostAnalyticsService.h"
#include "services/analytics/FirebaseAnalyticsService.h"
#include "services/analytics/NullEngineAnalyticsService.h"
#include "services/analytics/NullFacebookAnalyticsService.h"
#include "services/analytics/NullGameAnalyticsService.h"
#include "services/analytics/Pellmor.h"
#include "services/consent/DataUsageConsentManager.h"
#include "tests/services/analytics/AnalyticsFixture.h"
#include "tests/services/analytics/TestBridge.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::InitializationResult;
using ::testing::Contains;

class AnalyticsStartupTest : public testing_analytics::AnalyticsTest {
protected:
    // The SDK records are static, so they are cleared before the test as well as after it, and the
    // settings are in place before anything starts.
    AnalyticsStartupTest() {
        sdk::Adjust::Reset();
        sdk::FirebaseAnalytics::Reset();
        sdk::FirebaseApp::Reset();
        sdk::AdmostAnalytics::Reset();
        WritePellmorConfig();
        WriteResource("Config/AdjustAnalyticsServiceConfig", {{"androidAppToken", "app123"}});
        framework::MainThreadDispatcher::Instance();
        framework::TimeoutManager::Instance();
    }
    // The scenario is cleared only here; otherwise the attribution set by the test body would
    // still be there for the next test.
    ~AnalyticsStartupTest() override {
        sdk::Adjust::Reset();
        sdk::FirebaseAnalytics::Reset();
        sdk::FirebaseApp::Reset();
        sdk::AdmostAnalytics::Reset();
        sdk::Scenario::Reset();
    }
};

TEST_F(AnalyticsStartupTest, TheSixServicesStartAndTheAttributionReachesFirebase) {
    sdk::Scenario::Set({{"adjust",
                         {{"attribution", {{"trackerName", "Organic"}, {"trackerToken", "t1"}}},
                          {"attributionOnOtherThread", true}}}});
    auto& bridge = testing_analytics::TestBridge::Instance();
    FirebaseAnalyticsService::Instance().UseBridge(bridge);
    AdmostAnalyticsService::Instance().UseBridge(bridge);
    AdjustAnalyticsService::RunStartupHook();
    FirebaseAnalyticsService::RunStartupHook();
    AdmostAnalyticsService::RunStartupHook();
    for (auto service : std::initializer_list<std::shared_ptr<IAnalyticsService>>{
             std::make_shared<NullEngineAnalyticsService>(),
             std::make_shared<NullGameAnalyticsService>(),
             std::make_shared<NullFacebookAnalyticsService>()})
        Pellmor::RegisterService(service);
    // Three hooks and three null services make 6. This is an assert because the "6 / 6" line below
    // rests on that count.
    ASSERT_EQ(Pellmor::Services().size(), 6u);

    // No consent settings are written, so this start fails, which still counts as an answer and
    // lets Pellmor go on.
    DataUsageConsentManager::Instance().Initialize();
    Pellmor::Instance().Initialize();
    EXPECT_EQ(Pellmor::Instance().State().Value(), InitializationResult::Initializing);
    sdk::FirebaseApp::DefaultInstance();
    bridge.Finish(InitializationResult::Initialized);
    EXPECT_EQ(Pellmor::Instance().State().Value(), InitializationResult::Initialized);
    // The number counts answers, not registrations: Firebase's hook ran second, yet its answer
    // comes sixth.
    EXPECT_THAT(TakeLines(Pellmor::kLoggerName),
                Contains("O|Service 6 / 6: \"FirebaseAnalyticsService\" initialization result: "
                         "Initialized"));

    Pellmor::Service<IAdjustAnalyticsService>()->SendCustom("level5_start");
    EXPECT_THAT(sdk::Adjust::Calls(), Contains("trackEvent level5_start"));
    // The attribution arrives from another thread, so time has to run before its two fields are
    // looked for.
    RunFor(1.2f);
    EXPECT_THAT(sdk::FirebaseAnalytics::Calls(), Contains("userProperty trackerToken=t1"));
    EXPECT_THAT(sdk::FirebaseAnalytics::Calls(), Contains("userProperty trackerName=Organic"));
}

} // namespace
} // namespace services
