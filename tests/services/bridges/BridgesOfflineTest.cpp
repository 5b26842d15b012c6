/*
 * Starts three bridges with no internet, expects each to fail without touching its SDK, then
 * brings the connection back and expects them to become ready by themselves. The bridges run side
 * by side through their common lifecycle interface, so one loop checks them all.
 */
#include "engine/application/Application.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "services/bridges/TWAdmostBridge.h"
#include "services/bridges/TWEngineServicesBridge.h"
#include "services/bridges/TWFirebaseBridge.h"
#include "tests/services/bridges/BridgeFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace services {
namespace {

class BridgesOfflineTest : public testing_bridges::BridgeTest {};

TEST_F(BridgesOfflineTest, StartedOfflineEachFailsAndStartsAgainOnceOnline) {
    struct Started {
        const char* name;
        framework::InitializationLifecycle& bridge;
        std::function<bool()> sdkStarted;
    };
    // Config and consent are settled first, so that the missing connection is the only thing left
    // to stop Admost.
    WriteResource("Config/AdmostConfig", {{"AndroidAppId", "android-app"}});
    FinishConsentManager();
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Brings the connection manager up while the device is already offline.
    ASSERT_TRUE(framework::InternetConnectionManager::Instance());
    const std::vector<Started> bridges{
        {"Firebase", TWFirebaseBridge::Instance(),
         [] { return !sdk::FirebaseApp::Calls().empty(); }},
        {"Admost", TWAdmostBridge::Instance(), [] { return !sdk::AdmostSdk::Starts().empty(); }},
        {"EngineServices", TWEngineServicesBridge::Instance(),
         [] { return sdk::EngineServices::Starts() > 0; }},
    };
    for (const auto& started : bridges) started.bridge.Initialize();
    RunFor(2.f);
    for (const auto& started : bridges) {
        SCOPED_TRACE(started.name);
        EXPECT_EQ(started.bridge.State().Value(),
                  framework::InitializationResult::FailedToInitialize);
        EXPECT_EQ(started.bridge.FailureReason(), framework::FailureReason::NoInternet);
        // The SDK must not be called at all, not merely called and failed.
        EXPECT_FALSE(started.sdkStarted());
    }

    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Initialize is not called again. Moving the clock and running frames has to be enough for the
    // bridges to notice the connection and restart.
    AdvanceDeviceClock(3.0);
    RunFor(2.5f);
    for (const auto& started : bridges) {
        SCOPED_TRACE(started.name);
        EXPECT_TRUE(started.sdkStarted());
        EXPECT_TRUE(started.bridge.Ready());
    }
}

} // namespace
} // namespace services
