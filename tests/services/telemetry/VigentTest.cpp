/*
 * Checks what `Vigent` reports about start-up: one event for a module's result, one for the whole
 * start and one for a custom process. Events pass through `Pellmor` to a recording analytics
 * service, and the tests read them back from its `sent` list. `Vigent` holds its records until the
 * Firebase bridge is ready, so the order of `StartVigent` and `StartFirebase` decides whether a
 * record waits or goes out at once. Durations follow the device clock, which the tests move by
 * hand, so exact numbers can be expected.
 */
#include "services/telemetry/Vigent.h"

#include "engine/application/Application.h"
#include "engine/extras/console/DebugConsole.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/runtime/InternetConnectionManager.h"
#include "services/analytics/Pellmor.h"
#include "services/bridges/TWFirebaseBridge.h"
#include "services/privacy/PrivacyPolicy.h"
#include "services/telemetry/StartupTrackedObjects.h"
#include "tests/services/analytics/FakeFirebaseAnalyticsService.h"
#include "tests/services/bridges/BridgeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

namespace services {
namespace {

using framework::InitializationResult;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Parameters = AnalyticsParameters;

/// Keeps every custom event sent through it, with its parameters; throws instead while
/// `throwsOnSend` is set.
class RecordingFirebaseAnalytics : public testing_analytics::FakeFirebaseAnalyticsService {
public:
    // Missing parameters are stored as an empty set, so a test can compare records without
    // checking for an absent one.
    void SendCustom(const std::string& eventName,
                    const std::optional<Parameters>& parameters) override {
        // Throws before the event is stored, so a refused event leaves no trace in `sent`.
        if (throwsOnSend) throw std::runtime_error("send refused");
        sent.emplace_back(eventName, parameters.value_or(Parameters{}));
    }
    std::vector<std::pair<std::string, Parameters>> sent;
    bool throwsOnSend = false;
};

/// The value of `name` in `parameters` as a `T`; fails the test when it is missing.
template <class T> T ValueOf(const Parameters& parameters, const std::string& name) {
    const auto* value = parameters.Find(name);
    if (!value) {
        // `ADD_FAILURE` marks the test failed but lets it run on. The fatal `ASSERT_` macros
        // cannot be used here, since they need a function that returns nothing.
        ADD_FAILURE() << "no " << name;
        return T{};
    }
    try {
        return value->As<T>();
    } catch (const std::bad_variant_access&) {
        // A wrong type becomes a named failure instead of an exception that would end the test.
        // This matters because durations are numbers in some events and text in others.
        ADD_FAILURE() << name << " has another type";
        return T{};
    }
}

// Each test gets its own recorder and a `Vigent` that is pre-initialised but not yet started, so a
// test can let modules finish before telemetry starts.
class VigentTest : public testing_bridges::BridgeTest {
protected:
    VigentTest() {
        // `analytics` is declared last but has an initialiser, so it already exists when the
        // constructor body runs.
        Pellmor::RegisterService(analytics);
        Vigent::PreInitialize();
    }

    void StartVigent(bool customStartupTracking = false) {
        WriteResource("Config/VigentConfig", {{"CustomStartupTracking", customStartupTracking}});
        Vigent::Instance().Initialize();
        // A failed `ASSERT_` leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(Vigent::Instance().Ready());
    }
    /// Starts the Firebase bridge and lets it initialise.
    void StartFirebase() {
        FinishConsentManager();
        TWFirebaseBridge::Instance().Initialize();
        RunFor(0.5f);
        ASSERT_TRUE(TWFirebaseBridge::Instance().Ready());
    }
    /// The records of `eventName`, in the order they were sent.
    std::vector<Parameters> Sent(const std::string& eventName) const {
        std::vector<Parameters> records;
        for (const auto& [name, parameters] : analytics->sent)
            if (name == eventName) records.push_back(parameters);
        return records;
    }
    /// The package record of `typeName`; fails the test when there is not exactly one.
    Parameters PackageRecord(const std::string& typeName) const {
        std::vector<Parameters> records;
        for (const auto& record : Sent(Vigent::kPackageEvent))
            if (ValueOf<std::string>(record, "PackageName") == typeName)
                records.push_back(record);
        // This check is not fatal, so the next line must cope with an empty list: calling
        // `front()` on one would be undefined behaviour. The empty record then makes the caller's
        // own lookups fail with the parameter's name.
        EXPECT_EQ(records.size(), 1u) << typeName;
        return records.empty() ? Parameters{} : records.front();
    }
    static void ChangeActiveScene(const std::string& name) {
        // Only the event is raised, which is all that the start-up tracking needs to see a scene
        // change.
        engine::SceneManager::Current().ActiveSceneChanged().Raise(
            nullptr, std::make_shared<engine::Scene>(name, 1));
    }
    std::vector<std::string> Lines() { return LinesOf(Vigent::kLoggerName); }

    std::shared_ptr<RecordingFirebaseAnalytics> analytics =
        std::make_shared<RecordingFirebaseAnalytics>();
};

TEST_F(VigentTest, TracksTheFixedRowsInOrder) {
    std::vector<std::string> names;
    for (const auto& tracked : StartupTrackedObjects::All()) names.push_back(tracked.typeName);
    // `ElementsAre` checks both order and length, so adding, removing or moving a tracked object
    // means changing this list as well.
    EXPECT_THAT(names,
                ElementsAre("Holdra", "Nudget", "Plaudo", "DataUsageConsentManager",
                            "UsercentricsDataUsageConsentService", "Tradwin", "Requor", "Dorvish",
                            "AdmostRemoteConfigService", "FirebaseRemoteConfigService",
                            "PrivacyPolicy", "Brisel", "Pellmor", "AdjustAnalyticsService",
                            "FirebaseAnalyticsService", "Vibrator", "Kestrow",
                            "ApplovinMediationService"));
    for (const auto& tracked : StartupTrackedObjects::All()) {
        SCOPED_TRACE(tracked.typeName);
        EXPECT_TRUE(tracked.instance);
    }
}

TEST_F(VigentTest, AFinishedModuleIsReportedOnceTheFirebaseBridgeIsReady) {
    // Without its settings the privacy module fails at once, before telemetry starts.
    PrivacyPolicy::Instance().Initialize();
    StartVigent();
    // The end of the module's start is logged at once, but its event waits for the bridge.
    EXPECT_THAT(Sent(Vigent::kPackageEvent), IsEmpty());
    EXPECT_THAT(Lines(), Contains("O|Package PrivacyPolicy initialization completed."));

    StartFirebase();
    const auto record = PackageRecord("PrivacyPolicy");
    // The four are the name, the result, the duration and the failure reason. A
    // `UserResponseDuration` would make it five.
    EXPECT_EQ(record.size(), 4u);
    EXPECT_EQ(ValueOf<std::string>(record, "PackageInitResult"), "FailedToInitialize");
    // Comparing doubles exactly works because the record takes the very number the module reports.
    EXPECT_EQ(ValueOf<double>(record, "PackageInitDuration"),
              PrivacyPolicy::Instance().InitializationDuration());
    // No `Config/PrivacyPolicyConfig` was written, hence this reason.
    EXPECT_EQ(ValueOf<std::string>(record, "PackageInitFailureReason"), "InvalidConfig");
}

TEST_F(VigentTest, AStartThatThrowsIsReportedFailedSoTheBootGoesOn) {
    // A module that finished before telemetry is sent at once once the bridge is ready.
    StartFirebase();
    // Set only after the bridge is up, so that the first send refused is one made during the start
    // of `Vigent`.
    analytics->throwsOnSend = true;
    // The settings are written by hand because `StartVigent` would assert that the start succeeds.
    WriteResource("Config/VigentConfig", {{"CustomStartupTracking", false}});
    std::optional<InitializationResult> reported;
    // Registered before the start, so the failure arrives through the callback. Had it never been
    // called, `reported` would stay empty and the comparison would fail.
    Vigent::Instance().WhenReady([&](InitializationResult result) { reported = result; });
    Vigent::Instance().Initialize();
    EXPECT_EQ(reported, InitializationResult::FailedToInitialize);
    EXPECT_EQ(Vigent::Instance().FailureReason(), framework::FailureReason::Unknown);
}

TEST_F(VigentTest, OnlyTheConsentManagerCarriesAUserResponseDuration) {
    // Telemetry starts before the modules here, so it sees them begin as well as end. The "is
    // initializing" line checked at the end depends on that.
    StartVigent();
    PrivacyPolicy::Instance().Initialize();
    DataUsageConsentManager::Instance().Initialize();
    StartFirebase();

    const auto consentRecord = PackageRecord("DataUsageConsentManager");
    EXPECT_EQ(ValueOf<double>(consentRecord, "UserResponseDuration"),
              DataUsageConsentManager::Instance().UserResponseDuration());
    // The parameter is left out altogether for other modules, not sent as zero.
    EXPECT_EQ(PackageRecord("PrivacyPolicy").Find("UserResponseDuration"), nullptr);
    EXPECT_THAT(Lines(), Contains("O|Package DataUsageConsentManager is initializing..."));
}

TEST_F(VigentTest, ARecordIsBuiltWhenSentAndAnswersEveryResult) {
    // The device must be offline before the privacy module starts, or its first result would not
    // be a failure.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    ASSERT_TRUE(framework::InternetConnectionManager::Instance());
    // The in-game privacy popup needs the internet: offline its start fails with NoInternet.
    WriteResource("Config/PrivacyPolicyConfig", nlohmann::json::object());
    StartVigent();
    auto& privacy = PrivacyPolicy::Instance();
    privacy.Initialize();
    // Fatal, because everything below rests on this first failure having come from the missing
    // connection.
    ASSERT_EQ(privacy.FailureReason(), framework::FailureReason::NoInternet);

    // Nothing calls `Initialize` a second time: once the connection is back, the module recovers
    // by itself as the clock and the frames move on.
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    AdvanceDeviceClock(3.0);
    RunFor(2.f);
    ASSERT_TRUE(privacy.Ready());
    // Both results are waiting now, the failure and the later success.
    EXPECT_THAT(Sent(Vigent::kPackageEvent), IsEmpty());

    StartFirebase();
    // `PackageRecord` cannot be used here, since it expects exactly one record for a module and
    // this one has two.
    std::vector<Parameters> records;
    for (const auto& record : Sent(Vigent::kPackageEvent))
        if (ValueOf<std::string>(record, "PackageName") == "PrivacyPolicy")
            records.push_back(record);
    ASSERT_EQ(records.size(), 2u);
    // The first result is kept; its duration and failure reason are read at send time.
    EXPECT_EQ(ValueOf<std::string>(records[0], "PackageInitResult"), "FailedToInitialize");
    // The record says "FailedToInitialize" yet has no reason, because the module had already
    // recovered when the record was built.
    EXPECT_EQ(records[0].Find("PackageInitFailureReason"), nullptr);
    // This is the duration of the module as it stands now, after recovery, and not the one it had
    // when it first failed.
    EXPECT_EQ(ValueOf<double>(records[0], "PackageInitDuration"),
              privacy.InitializationDuration());
    EXPECT_EQ(ValueOf<std::string>(records[1], "PackageInitResult"), "Initialized");
}

TEST_F(VigentTest, TheFirstSceneChangeEndsStartupTracking) {
    StartVigent();
    StartFirebase();
    // Only this step counts towards the 4.5 seconds expected below; the half second that
    // `StartFirebase` runs adds nothing to the duration.
    AdvanceDeviceClock(4.5);
    ChangeActiveScene("GameScene");
    // A second change must send nothing, which the count of one record confirms.
    ChangeActiveScene("Other");

    const auto records = Sent(Vigent::kStartupEvent);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (Parameters{{"StartupDuration", 4.5}}));
    EXPECT_THAT(Lines(), Contains("O|Active scene changed to GameScene. It took 4.5 seconds."));

    // Every explicit stop sends again.
    AdvanceDeviceClock(1.0);
    Vigent::StopTrackingStartup();
    // The duration still counts from the original start and not from the last stop: 4.5 + 1.0 =
    // 5.5.
    EXPECT_EQ(Sent(Vigent::kStartupEvent).back(), (Parameters{{"StartupDuration", 5.5}}));
}

TEST_F(VigentTest, CustomStartupTrackingWaitsForAnExplicitStop) {
    StartVigent(true);
    StartFirebase();
    AdvanceDeviceClock(2.0);
    ChangeActiveScene("GameScene");
    // With custom tracking on, a scene change does not end the start-up.
    EXPECT_THAT(Sent(Vigent::kStartupEvent), IsEmpty());

    Vigent::StopTrackingStartup();
    EXPECT_EQ(Sent(Vigent::kStartupEvent), (std::vector<Parameters>{{{"StartupDuration", 2.0}}}));
    // The summary lists the finished starts, one line each.
    EXPECT_THAT(Journal(Vigent::kLoggerName),
                Contains(HasSubstr("O|Stopping tracking startup. It took 2 seconds.\n"
                                   "DataUsageConsentManager: 0\n")));
}

TEST_F(VigentTest, RecordsWaitForTheFirebaseBridge) {
    StartVigent(true);
    Vigent::StopTrackingStartup();
    Vigent::StartTrackingCustomProcess("PlayerDataManager");
    Vigent::StopTrackingCustomProcess("PlayerDataManager", "Initialized");
    // The whole list is checked, so no event of any kind may leave before the bridge is ready.
    EXPECT_THAT(analytics->sent, IsEmpty());

    StartFirebase();
    // Each waiting record goes out once, neither lost nor doubled.
    EXPECT_EQ(Sent(Vigent::kStartupEvent).size(), 1u);
    EXPECT_EQ(Sent(Vigent::kProcessEvent).size(), 1u);
}

TEST_F(VigentTest, DebugPageHasTheFrameworkRowsAndStopsTracking) {
    WriteResource("Config/VigentConfig", {{"AutoInitialize", true}});
    auto& console = engine::DebugConsole::Current();
    console.SetUp();
    // `Vigent` is started through its startup hook and the `AutoInitialize` setting, not by a
    // direct call. The console is set up first so that the page has somewhere to appear.
    Vigent::RunStartupHook();
    StartFirebase();
    RunFor(5.2f);

    // The rows are read after expanding, which is why the list holds "CollapseOptions" and not
    // "ExpandOptions".
    ASSERT_TRUE(console.PressButton("ExpandOptions"));
    std::vector<std::string> names;
    for (const auto& row : console.Rows()) names.push_back(row.name);
    EXPECT_THAT(names, ElementsAre("Enabled", "Ready", "State", "FailureReason",
                                   "InitializationDuration", "CollapseOptions",
                                   "StopTrackingStartup"));
    ASSERT_TRUE(console.PressButton("StopTrackingStartup"));
    // No scene change was raised in this test, so the event can only come from the button.
    EXPECT_EQ(Sent(Vigent::kStartupEvent).size(), 1u);
}

// One way to stop a custom process, with the record it must produce. An empty reason and a
// duration of -1 are left out of the record, while a duration of 0 is a real value and is sent.
struct ProcessRecordRow {
    const char* name;
    std::string failureReason;
    double userResponseDuration;
    Parameters expected;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the row type.
// Failures then show the row's name instead of its raw contents.
void PrintTo(const ProcessRecordRow& row, std::ostream* os) {
    *os << row.name;
}

// Adds a parameter to the same fixture, so the rows run with the same recorder and helpers.
class VigentProcessTest : public VigentTest,
                          public ::testing::WithParamInterface<ProcessRecordRow> {};

TEST_P(VigentProcessTest, ProcessRecordCarriesExactlyItsParameters) {
    const auto& row = GetParam();
    // The bridge is ready before the process ends, so the record is already in `sent` when it is
    // checked.
    StartFirebase();
    Vigent::StartTrackingCustomProcess("LoadingScene");
    AdvanceDeviceClock(2.5);
    Vigent::StopTrackingCustomProcess("LoadingScene", "Initialized", row.failureReason,
                                      row.userResponseDuration);

    // Whole records are compared, so an extra parameter fails the test just as a missing one does.
    EXPECT_EQ(Sent(Vigent::kProcessEvent), std::vector<Parameters>{row.expected});
    EXPECT_THAT(Lines(), Contains("O|Ending tracking custom process LoadingScene. It took 2.5 "
                                  "seconds."));
}

// The process duration is sent as text, "2.5", whereas package and start-up durations are sent as
// numbers.
const Parameters kLoadingSceneRecord{{"ProcessName", std::string("LoadingScene")},
                                     {"ProcessInitResult", std::string("Initialized")},
                                     {"ProcessInitDuration", std::string("2.5")}};

/// The record's own three parameters, then `extra` in its order.
Parameters LoadingSceneRecordWith(const Parameters& extra) {
    // Works on a copy, as the other rows need the shared record unchanged.
    Parameters record = kLoadingSceneRecord;
    for (const auto& [name, value] : extra) record.Set(name, value);
    return record;
}

// The last argument turns each row's name into part of the test's name, so the names must be
// unique and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Records, VigentProcessTest,
    ::testing::Values(
        ProcessRecordRow{"Defaults", "", -1, kLoadingSceneRecord},
        ProcessRecordRow{"FailureText", "Timeout", -1,
                         LoadingSceneRecordWith(
                             {{"ProcessInitFailureReason", std::string("Timeout")}})},
        ProcessRecordRow{"ZeroUserResponse", "", 0,
                         LoadingSceneRecordWith({{"UserResponseDuration", 0.0}})},
        ProcessRecordRow{"Both", "NoInternet", 3.25,
                         LoadingSceneRecordWith(
                             {{"ProcessInitFailureReason", std::string("NoInternet")},
                              {"UserResponseDuration", 3.25}})}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(VigentTest, CustomProcessesKeepTheirFirstStart) {
    StartFirebase();
    Vigent::StartTrackingCustomProcess("PlayerDataManager");
    AdvanceDeviceClock(1.0);
    // This second start comes at 1 second and is refused with an error, so the process keeps its
    // start at 0.
    Vigent::StartTrackingCustomProcess("PlayerDataManager");
    AdvanceDeviceClock(1.0);
    Vigent::StopTrackingCustomProcess("PlayerDataManager", "Initialized");
    AdvanceDeviceClock(1.0);
    // A stop does not forget the start, so stopping again at 3 seconds sends another record,
    // measured from 0 once more.
    Vigent::StopTrackingCustomProcess("PlayerDataManager", "Initialized");
    // A process that was never started sends nothing and only logs an error, so the count stays at
    // two.
    Vigent::StopTrackingCustomProcess("Unknown", "Initialized");

    const auto records = Sent(Vigent::kProcessEvent);
    ASSERT_EQ(records.size(), 2u);
    // Whole seconds are written without decimals, "2" and not "2.0".
    EXPECT_EQ(ValueOf<std::string>(records[0], "ProcessInitDuration"), "2");
    EXPECT_EQ(ValueOf<std::string>(records[1], "ProcessInitDuration"), "3");
    EXPECT_THAT(Lines(), Contains("E|Already tracking custom process PlayerDataManager"));
    EXPECT_THAT(Lines(), Contains("E|No tracking found for custom process Unknown"));
}

} // namespace
} // namespace services
