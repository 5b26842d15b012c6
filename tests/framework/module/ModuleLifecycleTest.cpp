#include "engine/application/Application.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "framework/runtime/TimeoutManager.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/module/TestModules.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using engine::NetworkReachability;
using framework::FailureReason;
using framework::InitializationResult;
using framework::InternetConnectionManager;
using framework_testing::OtherService;
using framework_testing::TestBridge;
using framework_testing::TestModule;
using framework_testing::TestService;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kModuleTag = "TestModule";
constexpr const char* kServiceTag = "TestModule-Vendor";
constexpr const char* kBridgeTag = "Test Bridge";
constexpr const char* kOffline = "App is offline, will initialize again after being online.";

class ModuleLifecycleTest : public framework_testing::FrameworkTest {
protected:
    static std::string I(const std::string& m) { return "O|" + Plain(m); }
    static std::string W(const std::string& m) { return "W|" + Plain(m); }
    static std::string E(const std::string& m) { return "E|" + Plain(m); }
    static std::string Done(const std::string& prefixAndSeconds) {
        auto split = prefixAndSeconds.find('|');
        return "O|" + Formatted(prefixAndSeconds.substr(0, split) + "Initialization completed in " +
                                prefixAndSeconds.substr(split + 1) + " seconds.");
    }
    static std::string Failed(const std::string& prefix, const std::string& reason,
                              const std::string& seconds) {
        return "E|" + Formatted(prefix + "Initialization failed with reason: " + reason +
                                ". It took " + seconds + " seconds.");
    }

    void WriteConfig(bool enabled, bool internetRequired, bool autoInitialize = false) {
        WriteResource("Config/TestModuleConfig", {{"Enabled", enabled},
                                                  {"InternetRequired", internetRequired},
                                                  {"AutoInitialize", autoInitialize}});
    }
    void SetReachability(NetworkReachability reachability) {
        engine::Application::SetInternetReachability(reachability);
    }
    /// Records every value `State` notifies.
    std::vector<std::string> states;
    void WatchStates(framework::IInitializeHandler& handler) {
        handler.State().Subscribe([this](bool init, const InitializationResult& r) {
            if (!init) states.push_back(EnumName(r));
        });
    }
};

struct ModuleRow {
    const char* name;
    std::optional<std::pair<bool, bool>> config; ///< Enabled, InternetRequired.
    bool offline;
    std::function<void()> body;
    InitializationResult state;
    FailureReason reason;
    int runs;
    std::vector<std::string> lines;
};

TEST_F(ModuleLifecycleTest, ModuleStartChecksThenRunsItsBodyAndReportsWithTimedLines) {
    auto* self = this;
    const std::vector<ModuleRow> rows{
        {"missing configuration",
         std::nullopt,
         false,
         nullptr,
         InitializationResult::FailedToInitialize,
         FailureReason::InvalidConfig,
         0,
         {Failed("", "InvalidConfig", "0")}},
        {"disabled comes before the internet check",
         std::pair{false, true},
         true,
         nullptr,
         InitializationResult::FailedToInitialize,
         FailureReason::Disabled,
         0,
         {Failed("", "Disabled", "0")}},
        {"offline with internet required",
         std::pair{true, true},
         true,
         nullptr,
         InitializationResult::FailedToInitialize,
         FailureReason::NoInternet,
         0,
         {W(kOffline), Failed("", "NoInternet", "0")}},
        {"offline without internet required",
         std::pair{true, false},
         true,
         [self] {
             self->AdvanceDeviceClock(1.5);
             TestModule::Instance().report(InitializationResult::Initialized);
         },
         InitializationResult::Initialized,
         FailureReason::Unknown,
         1,
         {I("Initializing..."), Done("|1.5")}},
        {"body fails later with its own reason",
         std::pair{true, true},
         false,
         [self] {
             self->AdvanceDeviceClock(0.25);
             TestModule::Instance().Fail(FailureReason::ThirdParty);
         },
         InitializationResult::FailedToInitialize,
         FailureReason::ThirdParty,
         1,
         {I("Initializing..."), Failed("", "ThirdParty", "0.25")}},
        {"body that throws is reported failed",
         std::pair{true, false},
         false,
         [] { throw std::runtime_error("sdk exploded"); },
         InitializationResult::FailedToInitialize,
         FailureReason::Unknown,
         1,
         {I("Initializing..."), E("Initialization threw an exception."),
          Failed("", "Unknown", "0")}},
        {"body that never reports stays initializing",
         std::pair{true, false},
         false,
         [] {},
         InitializationResult::Initializing,
         FailureReason::Unknown,
         1,
         {I("Initializing...")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        Log().Clear();
        if (row.config)
            WriteConfig(row.config->first, row.config->second);
        else
            RemoveResource("Config/TestModuleConfig");
        SetReachability(row.offline ? NetworkReachability::NotReachable
                                    : NetworkReachability::ReachableViaLocalAreaNetwork);
        auto& module = TestModule::Instance();
        module.body = row.body;
        std::vector<std::string> ready;
        module.WhenReady([&](InitializationResult r) { ready.push_back(EnumName(r)); });
        module.Initialize();
        EXPECT_EQ(module.State().Value(), row.state);
        EXPECT_EQ(module.FailureReason(), row.reason);
        EXPECT_EQ(module.runs, row.runs);
        EXPECT_EQ(module.Ready(), row.state == InitializationResult::Initialized);
        EXPECT_EQ(Journal(kModuleTag), row.lines);
        if (framework::IsTerminal(row.state))
            EXPECT_THAT(ready, ElementsAre(EnumName(row.state)));
        else
            EXPECT_THAT(ready, IsEmpty());
    }
}

TEST_F(ModuleLifecycleTest, OfflineModuleRestartsLateOnceTheDeviceIsReachableAgain) {
    WriteConfig(true, true);
    SetReachability(NetworkReachability::NotReachable);
    ASSERT_TRUE(InternetConnectionManager::Instance());
    auto& module = TestModule::Instance();
    WatchStates(module);
    std::vector<std::string> ready;
    int initialized = 0;
    module.WhenReady([&](InitializationResult r) { ready.push_back("before " + EnumName(r)); });
    module.Initialize();
    module.WhenReady([&](InitializationResult r) { ready.push_back("after " + EnumName(r)); });
    module.WhenInitialized([&] { ++initialized; });
    EXPECT_EQ(module.FailureReason(), FailureReason::NoInternet);

    InternetConnectionManager::NetworkReachabilityChanged().Raise(
        NetworkReachability::NotReachable);
    RunFor(5.f);
    EXPECT_EQ(module.runs, 0);

    SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    AdvanceDeviceClock(3.0);
    RunFor(2.f);
    EXPECT_EQ(module.runs, 1);
    EXPECT_TRUE(module.LateInitialized());
    EXPECT_EQ(module.FailureReason(), FailureReason::Unknown);
    AdvanceDeviceClock(0.5);
    module.report(InitializationResult::Initialized);

    EXPECT_EQ(initialized, 1);
    EXPECT_THAT(ready, ElementsAre("before FailedToInitialize", "after FailedToInitialize"));
    EXPECT_THAT(states, ElementsAre("Initializing", "FailedToInitialize", "NotInitialized",
                                    "Initializing", "Initialized"));
    EXPECT_THAT(Journal(kModuleTag), ElementsAre(W(kOffline), Failed("", "NoInternet", "0"),
                                                 I("LateInitializing..."), Done("Late |0.5")));
    // Restarted once: the handler left with the restart.
    SetReachability(NetworkReachability::NotReachable);
    RunFor(2.f);
    SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(2.f);
    EXPECT_EQ(module.runs, 1);
}

TEST_F(ModuleLifecycleTest, SecondStartIsRefusedAndFailureWaitersIgnoreSuccess) {
    WriteConfig(true, false);
    auto& module = TestModule::Instance();
    int failed = 0;
    int initialized = 0;
    module.WhenFailedToInitialize([&] { ++failed; });
    module.Initialize();
    WatchStates(module);
    module.Initialize();
    EXPECT_THAT(states, IsEmpty());
    EXPECT_EQ(module.runs, 1);
    module.report(InitializationResult::Initialized);
    module.WhenInitialized([&] { ++initialized; });
    module.Initialize();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(initialized, 1);
    EXPECT_THAT(Journal(kModuleTag),
                ElementsAre(I("Initializing..."), E("Initialization already started or done!"),
                            Done("|0"), E("Initialization already started or done!")));
}

TEST_F(ModuleLifecycleTest, TheConfigurationIsOneSharedAssetReadAfreshAtEachStart) {
    EXPECT_EQ(TestModule::Config(), nullptr);
    WriteConfig(true, false);
    auto config = TestModule::Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(TestModule::Config(), config);
    // Remote configuration writes into the same object before the start.
    config->SetEnabled(false);
    TestModule::Instance().Initialize();
    EXPECT_EQ(TestModule::Instance().FailureReason(), FailureReason::Disabled);
}

TEST_F(ModuleLifecycleTest, AStateSubscriberOfATerminalResultReadsTheFinalDuration) {
    WriteConfig(true, false);
    auto& module = TestModule::Instance();
    std::vector<double> seen;
    module.State().Subscribe([&](bool, const InitializationResult& r) {
        if (framework::IsTerminal(r)) seen.push_back(module.InitializationDuration());
    });
    module.Initialize();
    AdvanceDeviceClock(2.5);
    module.report(InitializationResult::Initialized);
    EXPECT_THAT(seen, ElementsAre(2.5));
}

TEST_F(ModuleLifecycleTest, StartupHookStartsOnlyModulesThatAutoInitialize) {
    struct Row {
        const char* name;
        std::optional<bool> autoInitialize;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows{
        {"auto", true, {I("Auto Initializing"), I("Initializing...")}},
        {"manual", false, {}},
        {"no configuration", std::nullopt, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        Log().Clear();
        if (row.autoInitialize)
            WriteConfig(true, false, *row.autoInitialize);
        else
            RemoveResource("Config/TestModuleConfig");
        std::vector<bool> registered;
        TestModule::RunStartupHook(
            [&](const auto& config) { registered.push_back(config != nullptr); });
        EXPECT_THAT(registered, ElementsAre(row.autoInitialize.has_value()));
        EXPECT_EQ(Journal(kModuleTag), row.lines);
    }
}

TEST_F(ModuleLifecycleTest, ServiceSkipsChecksAndSharesOneTimeoutWindow) {
    SetReachability(NetworkReachability::NotReachable);
    auto& first = TestService::Instance();
    auto& second = OtherService::Instance();
    first.body = [] { TestService::Instance().StartTimeout(); };
    second.body = [] { OtherService::Instance().StartTimeout(); };
    first.Initialize();
    first.Initialize();
    EXPECT_EQ(first.runs, 1);
    RunFor(4.f);
    second.Initialize();
    RunFor(5.9f);
    EXPECT_EQ(first.State().Value(), InitializationResult::Initializing);
    RunFor(0.2f);
    EXPECT_EQ(first.FailureReason(), FailureReason::Timeout);
    EXPECT_EQ(second.State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(second.FailureReason(), FailureReason::Timeout);
    EXPECT_THAT(Journal(kServiceTag),
                ElementsAre(I("Initializing..."), E("Initialization already started or done!"),
                            Failed("", "Timeout", "0")));
}

TEST_F(ModuleLifecycleTest, ServiceAfterTheWindowClosedFailsAtOnceAndMayStillSucceed) {
    OtherService::Instance().body = [] { OtherService::Instance().StartTimeout(); };
    OtherService::Instance().Initialize();
    RunFor(10.5f);
    auto& late = TestService::Instance();
    late.body = [] { TestService::Instance().StartTimeout(); };
    late.Initialize();
    EXPECT_EQ(late.State().Value(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(late.FailureReason(), FailureReason::Timeout);

    int sent = 0;
    late.WhenInitialized([&] { ++sent; }, "SendCustom");
    AdvanceDeviceClock(1.0);
    late.report(InitializationResult::Initialized);
    late.WhenInitialized([&] { ++sent; }, "SendCustom");
    EXPECT_EQ(sent, 2);
    EXPECT_THAT(Journal(kServiceTag),
                ElementsAre(I("Initializing..."), Failed("", "Timeout", "0"),
                            W("SendCustom will be invoked after successful initialization"),
                            Done("|1"), I("SendCustom invoked after successful initialization")));
}

TEST_F(ModuleLifecycleTest, ServiceThatStopsItsTimeoutKeepsItsOwnResult) {
    auto& service = TestService::Instance();
    service.body = [] { TestService::Instance().StartTimeout("Custom", false); };
    service.Initialize();
    RunFor(10.5f);
    // Without abort only the reason is set.
    EXPECT_EQ(service.State().Value(), InitializationResult::Initializing);
    EXPECT_EQ(service.FailureReason(), FailureReason::Timeout);
    ResetFramework();
    auto& stopped = TestService::Instance();
    stopped.body = [] {
        TestService::Instance().StartTimeout();
        TestService::Instance().StopTimeout();
        TestService::Instance().report(InitializationResult::Initialized);
    };
    stopped.Initialize();
    RunFor(10.5f);
    EXPECT_EQ(stopped.State().Value(), InitializationResult::Initialized);
}

TEST_F(ModuleLifecycleTest, BridgeOfflineIsAnErrorAndRestartsLate) {
    SetReachability(NetworkReachability::NotReachable);
    ASSERT_TRUE(InternetConnectionManager::Instance());
    auto& bridge = TestBridge::Instance();
    bridge.body = [] { TestBridge::Instance().report(InitializationResult::Initialized); };
    bridge.Initialize();
    EXPECT_EQ(bridge.FailureReason(), FailureReason::NoInternet);
    SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    RunFor(2.f);
    EXPECT_TRUE(bridge.Ready());
    EXPECT_THAT(Journal(kBridgeTag), ElementsAre(E(kOffline), Failed("", "NoInternet", "0"),
                                                 I("LateInitializing..."), Done("Late |0")));
}

} // namespace
