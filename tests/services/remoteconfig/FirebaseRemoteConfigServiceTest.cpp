/*
 * Takes the Firebase-backed provider through its start chain: wait for the bridge, SDK settings,
 * defaults, fetch, activation. A fake SDK records the calls and a scenario makes chosen steps fail
 * or take time, while simulated time drives the time-outs. Dorvish syncs on the provider's first
 * terminal report, so a failure reported first leaves the shipped values in the fields even when
 * an Initialized report follows. Log lines add up within a test, so loops over rows compare counts
 * with care.
 */
#include "services/remoteconfig/FirebaseRemoteConfigService.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

#include <gmock/gmock.h>

namespace testing_remoteconfig {
namespace {

using services::FirebaseRemoteConfigService;
using ::testing::ElementsAre;

class FirebaseRemoteConfigServiceTest : public RemoteConfigTest {
protected:
    FirebaseRemoteConfigServiceTest() {
        // An empty object is a present configuration with default settings, which is different
        // from the missing resource that makes the provider fail.
        WriteResource("Config/FirebaseRemoteConfigServiceConfig", nlohmann::json::object());
        sdk::RemoteValues::Set({{"count", 14}, {"mode", 7}, {"ratio", 0.25}, {"names", R"(["r"])"}});
    }
    static FirebaseRemoteConfigService& Provider() { return FirebaseRemoteConfigService::Instance(); }
    /// The SDK calls but the reads.
    static std::vector<std::string> SdkSteps() {
        std::vector<std::string> steps;
        // Reads are left out so that the expected sequence holds just the steps of the start chain
        // and does not depend on which fields are bound.
        for (const auto& call : sdk::FirebaseRemoteConfig::Calls())
            if (!call.starts_with("get ")) steps.push_back(call);
        return steps;
    }
    /// The provider's state changes from now on.
    std::vector<InitializationResult> reports;
    void WatchReports() {
        Provider().State().Subscribe([this](bool initial, InitializationResult result) {
            // Subscribing also delivers the current state, marked as initial; that one is skipped,
            // as are changes to a state that isn't terminal. What remains is the list of results
            // Dorvish could act on. The callback holds this fixture, and reports keeps growing
            // until a test clears it.
            if (!initial && framework::IsTerminal(result)) reports.push_back(result);
        });
    }
    /// The shipped values of `BoundSettings` are all in place.
    void ExpectShippedValues() {
        EXPECT_EQ(settings->count, 3);
        EXPECT_EQ(settings->mode, Mode::Low);
        EXPECT_FLOAT_EQ(settings->ratio, 0.5f);
        EXPECT_EQ(settings->names, (std::vector<std::string>{"a"}));
    }

    TestBridge bridge;
};

TEST_F(FirebaseRemoteConfigServiceTest, AReadyBridgeRunsTheWholeChainWithoutATimeout) {
    bridge.Answer(InitializationResult::Initialized);
    NewProcessWith<FirebaseRemoteConfigService>(bridge);
    ASSERT_EQ(Dorvish::Services().size(), 1u);
    StartDorvish();
    Frame();
    Frame();
    EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
    // The order is part of the contract: settings and defaults precede the fetch, and fetched
    // values become readable through the activation that ends the chain.
    EXPECT_THAT(SdkSteps(), ElementsAre("settings 5000 42", "defaults", "fetch 5.0", "activate"));
    EXPECT_EQ(settings->count, 14);
    EXPECT_EQ(settings->mode, Mode::High);
    EXPECT_FLOAT_EQ(settings->ratio, 0.25f);
    EXPECT_EQ(settings->names, (std::vector<std::string>{"r"}));
    // 11 s is longer than the start time-out, so a timer left running would have turned the
    // provider to failed by now.
    RunFor(11.f);
    EXPECT_TRUE(Provider().Ready()) << "no time-out was running";
}

TEST_F(FirebaseRemoteConfigServiceTest, WithoutItsSettingsTheProviderFailsAndTheShippedValuesStay) {
    bridge.Answer(InitializationResult::Initialized);
    NewProcessWith<FirebaseRemoteConfigService>(bridge);
    // Removed after registration and before the start, which is when the provider looks for its
    // settings.
    RemoveResource("Config/FirebaseRemoteConfigServiceConfig");
    // Subscribed before the start, so a report made during it is not missed.
    WatchReports();
    StartDorvish();
    RunFor(1.f);
    EXPECT_THAT(reports, ElementsAre(InitializationResult::FailedToInitialize));
    EXPECT_EQ(Provider().FailureReason(), framework::FailureReason::InvalidConfig);
    EXPECT_EQ(Count(FirebaseRemoteConfigService::kLoggerName, "Config is null"), 1u);
    // The missing configuration ends the chain before its first SDK call.
    EXPECT_THAT(SdkSteps(), ::testing::IsEmpty());
    EXPECT_EQ(DorvishState(), InitializationResult::Initialized)
        << "a failed provider ends its wait";
    ExpectShippedValues();
    // A failed provider still answers reads, with the default 3 and not the SDK's 14.
    EXPECT_EQ(Provider().GetValue(RemoteValueType::Int32, "count"), RemoteValue(3));
}

TEST_F(FirebaseRemoteConfigServiceTest, TheBridgeIsAwaitedWithinTheStartTimeout) {
    for (const auto& row : kBridgeCases) {
        SCOPED_TRACE(row.name);
        TestBridge rowBridge;
        // Clears what the previous row left in the SDK, so this row's values come from its own
        // fetch and activation.
        sdk::FirebaseRemoteConfig::Reset();
        NewProcessWith<FirebaseRemoteConfigService>(rowBridge);
        StartDorvish();
        RunFor(3.f);
        EXPECT_EQ(DorvishState(), InitializationResult::Initializing);
        // Rows without an answer leave the bridge silent. The 3 s and 8 s add up to 11 s, past the
        // start time-out, so such a row reaches its end state by timing out.
        if (row.bridgeAnswer) rowBridge.Answer(*row.bridgeAnswer);
        RunFor(8.f);
        EXPECT_EQ(Provider().State().Value(), row.provider);
        EXPECT_EQ(Provider().FailureReason(), row.reason);
        EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
        // Dorvish ends Initialized in both branches; the provider's state decides whether the
        // fields hold remote or shipped values.
        if (row.provider == InitializationResult::Initialized) {
            EXPECT_EQ(settings->count, 14);
        } else {
            ExpectShippedValues();
        }
    }
    // Counted after the loop, so it covers all rows together: a single one is expected to log a
    // failed bridge.
    EXPECT_EQ(Count(FirebaseRemoteConfigService::kLoggerName, "Firebase is failed to initialize"),
              1u);
}

TEST_F(FirebaseRemoteConfigServiceTest, AFailedStepReportsAFailureAndThenInitialized) {
    struct Row {
        const char* flag;
        const char* line;
    };
    const Row rows[] = {
        {"settingsFail", "Error occured while SetConfigSettings. Error code: 1 SetConfigSettings failed"},
        {"defaultsFail", "Error occured while SetDefaults. Error code: 1 SetDefaults failed"},
        {"fetchFails", "Error occured while Fetch. Error code: 1 The fetch failed"},
        {"activateFails", "Error occured while ActivateFirebase. Error code: 1 Activate failed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.flag);
        sdk::FirebaseRemoteConfig::Reset();
        // Makes one step of the chain fail per row, so each step's error path is reached
        // separately.
        sdk::Scenario::Set({{"firebaseRemoteConfig", {{row.flag, true}}}});
        TestBridge rowBridge;
        rowBridge.Answer(InitializationResult::Initialized);
        NewProcessWith<FirebaseRemoteConfigService>(rowBridge);
        // The fixture outlives the rows, so reports of the previous row have to go before this row
        // is watched.
        reports.clear();
        WatchReports();
        // Taken before the start because lines of earlier rows are still counted; the difference
        // below belongs to this row alone.
        const auto answered = Count(Dorvish::kLoggerName, "Initialized service");
        StartDorvish();
        RunFor(1.f);
        // The failing step reports first and the chain then still ends with Initialized. Code that
        // listens to the provider must cope with two terminal reports from one start.
        EXPECT_THAT(reports, ElementsAre(InitializationResult::FailedToInitialize,
                                         InitializationResult::Initialized));
        EXPECT_EQ(Count(Dorvish::kLoggerName, "Initialized service") - answered, 1u)
            << "Dorvish counts the first report only";
        EXPECT_EQ(Count(FirebaseRemoteConfigService::kLoggerName, row.line), 1u);
        EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
        ExpectShippedValues();
        // The state alone does not tell whether remote values are usable: it is Initialized here,
        // yet the SDK's 14 is not handed out.
        EXPECT_EQ(Provider().GetValue(RemoteValueType::Int32, "count"), RemoteValue(3))
            << "after a failure every key answers its default";
    }
}

TEST_F(FirebaseRemoteConfigServiceTest, TheFetchIsBoundedByTheFetchTimeout) {
    struct Row {
        double fetchSeconds;
        bool fetched;
    };
    // The limit is 5 s. A 4 s fetch completes within it and gives 14; an 8 s fetch is cut off and
    // leaves the shipped 3.
    for (const auto& row : {Row{4.0, true}, Row{8.0, false}}) {
        SCOPED_TRACE(row.fetchSeconds);
        sdk::FirebaseRemoteConfig::Reset();
        sdk::Scenario::Set({{"firebaseRemoteConfig", {{"fetchSeconds", row.fetchSeconds}}}});
        TestBridge rowBridge;
        rowBridge.Answer(InitializationResult::Initialized);
        NewProcessWith<FirebaseRemoteConfigService>(rowBridge);
        StartDorvish();
        RunFor(3.9f);
        EXPECT_EQ(DorvishState(), InitializationResult::Initializing);
        // 3.9 s + 1.2 s = 5.1 s, just past the limit, so both rows are finished here, the slow one
        // through its time-out.
        RunFor(1.2f);
        EXPECT_EQ(DorvishState(), InitializationResult::Initialized) << "5 s at most";
        EXPECT_EQ(settings->count, row.fetched ? 14 : 3);
        EXPECT_EQ(Count(FirebaseRemoteConfigService::kLoggerName,
                        "Error occured while Fetch. Error code: 2 The fetch timed out"),
                  row.fetched ? 0u : 1u);
    }
}

TEST_F(FirebaseRemoteConfigServiceTest, AnExpiredSharedWindowFailsAtOnceUnlessTheBridgeIsReady) {
    for (const bool bridgeReady : {false, true}) {
        SCOPED_TRACE(bridgeReady);
        TestBridge rowBridge;
        if (bridgeReady) rowBridge.Answer(InitializationResult::Initialized);
        NewProcessWith<FirebaseRemoteConfigService>(rowBridge);
        OpenSharedTimeoutWindow();
        // Uses up the shared window before the provider starts, so a start that depends on it has
        // no time left.
        RunFor(10.5f);
        StartDorvish();
        // With a ready bridge the default settings start no time-out, so the expired window has no
        // effect and the chain is under way with no failure recorded. Without it, the provider
        // fails inside the start call, before another frame runs, and Dorvish finishes at once
        // with the defaults.
        EXPECT_EQ(Provider().FailureReason(), bridgeReady ? framework::FailureReason::Unknown
                                                          : framework::FailureReason::Timeout);
        EXPECT_EQ(Provider().State().Value(), bridgeReady ? InitializationResult::Initializing
                                                          : InitializationResult::FailedToInitialize);
        EXPECT_EQ(DorvishState(), bridgeReady ? InitializationResult::Initializing
                                              : InitializationResult::Initialized);
    }
}

TEST_F(FirebaseRemoteConfigServiceTest, TheTimeoutSettingsChooseWhatTheTimeoutCovers) {
    // The bridge is ready; another service opened the shared window 8 s before the start, and
    // the fetch takes 4 s.
    struct Row {
        const char* name;
        nlohmann::json settings;
        std::vector<InitializationResult> reports;
    };
    const auto failed = InitializationResult::FailedToInitialize;
    const auto ok = InitializationResult::Initialized;
    // The shared window is over by 10.5 s, as the test above shows, so after 8 s at most 2.5 s
    // remain, less than the 4 s fetch. The second row therefore fails first and reports
    // Initialized when the fetch ends. An own window begins at the start and outlasts the fetch.
    // In the last row the ready bridge stops the time-out before the fetch can exceed it.
    const Row rows[] = {
        {"defaults: no time-out with a ready bridge", nlohmann::json::object(), {ok}},
        {"shared window through the fetch",
         {{"StartTimeoutBeforeFirebaseSdkReady", true}, {"StopTimeoutAfterFetchingComplete", true}},
         {failed, ok}},
        {"own window through the fetch",
         {{"StartTimeoutBeforeFirebaseSdkReady", true},
          {"StopTimeoutAfterFetchingComplete", true},
          {"CustomInitializationTimeoutContext", true}},
         {ok}},
        {"started early, stopped once the bridge is ready",
         {{"StartTimeoutBeforeFirebaseSdkReady", true}},
         {ok}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Written before the new process, so the start of this row reads this row's settings.
        WriteResource("Config/FirebaseRemoteConfigServiceConfig", row.settings);
        sdk::FirebaseRemoteConfig::Reset();
        sdk::Scenario::Set({{"firebaseRemoteConfig", {{"fetchSeconds", 4.0}}}});
        TestBridge rowBridge;
        rowBridge.Answer(InitializationResult::Initialized);
        NewProcessWith<FirebaseRemoteConfigService>(rowBridge);
        OpenSharedTimeoutWindow();
        RunFor(8.f);
        // Cleared after the 8 s wait, so the list holds reports made from the start onwards.
        reports.clear();
        WatchReports();
        StartDorvish();
        // Longer than the 4 s fetch, so a second report that follows a time-out is also collected.
        RunFor(5.f);
        EXPECT_EQ(reports, row.reports);
        EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
        // The first report decides: a time-out followed by success leaves the shipped 3, because
        // the sync has already run when the fetch completes.
        EXPECT_EQ(settings->count, row.reports.front() == ok ? 14 : 3);
    }
}

TEST_F(FirebaseRemoteConfigServiceTest, ReadsAnswerDefaultsUntilTheSdkHasThemAndCheckTheRange) {
    NewProcessWith<FirebaseRemoteConfigService>(bridge);
    StartDorvish();
    // The bridge has not answered, so the read comes from the defaults, where the member is held
    // as the 32-bit number 1.
    EXPECT_EQ(Provider().GetValue(RemoteValueType::Enumeration, "mode"), RemoteValue(1))
        << "the default unchanged: a 32-bit integer";
    EXPECT_TRUE(Provider().GetValue(RemoteValueType::Int32, "missing").IsNull());
    EXPECT_EQ(Count(FirebaseRemoteConfigService::kLoggerName,
                    "missing isn't in defaultValues dictionary. Returning\"default\"..."),
              1u);

    // The same number goes to a 32-bit and a 64-bit field. It exceeds 2147483647, the largest
    // 32-bit value, so "count" must refuse it and "big" must take it.
    sdk::RemoteValues::Set({{"count", 3000000000LL}, {"big", 3000000000LL}, {"mode", 7}});
    bridge.Answer(InitializationResult::Initialized);
    RunFor(1.f);
    EXPECT_EQ(DorvishState(), InitializationResult::Initialized);
    // Once the SDK has the key, an enumeration is answered as a 64-bit integer, so the type of the
    // answer changes along with its source.
    EXPECT_EQ(Provider().GetValue(RemoteValueType::Enumeration, "mode"),
              RemoteValue(std::int64_t{7}));
    EXPECT_EQ(settings->count, 3) << "out of the 32-bit range";
    // The refused value reaches neither the field nor the saved cache, so the next start does not
    // meet it either. The failure stays with this one key and the sync goes on to "big".
    EXPECT_EQ(SavedEntry("count"), RemoteValue(3));
    EXPECT_EQ(Count(Dorvish::kLoggerName, "Couldn't update cache"), 1u);
    EXPECT_EQ(settings->big, 3000000000LL);
}

} // namespace
} // namespace testing_remoteconfig
