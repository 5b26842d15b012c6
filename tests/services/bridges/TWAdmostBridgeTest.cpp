/*
 * Checks what the Admost bridge hands to its SDK at start, when it starts, and how it reports
 * failure. A start needs the config asset and a finished consent manager, so tests prepare both
 * and then inspect the start records kept by the simulated SDK. The Adjust id follows later, after
 * the bridge has reported success. Two parameterized suites cover consent combined with region,
 * and the failure reasons.
 */
#include "services/bridges/TWAdmostBridge.h"
#include "tests/services/bridges/BridgeFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace services {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::Contains;
using ::testing::Not;
using Admost = TWAdmostBridge;

class TWAdmostBridgeTest : public testing_bridges::BridgeTest {
protected:
    // The given fields replace or extend the base config. The base leaves IsApiHttps out, so tests
    // that pass no changes see its default, which is true in the start record.
    void WriteAdmostConfig(nlohmann::json changes = nlohmann::json::object()) {
        nlohmann::json config{{"AndroidAppId", "android-app"}, {"IsHuaweiApp", true}};
        config.update(changes);
        WriteResource("Config/AdmostConfig", config);
    }
    std::vector<std::string> Lines() { return LinesOf(Admost::kLoggerName); }
    // Needs at least one start, as back() on an empty list is undefined. Callers first assert that
    // exactly one start took place.
    static const nlohmann::ordered_json& LastRecord() {
        return sdk::AdmostSdk::Starts().back().Fields();
    }
};

struct AdmostRecordRow {
    const char* name;
    std::optional<bool> granted; ///< None: the consent map lacks the template (Unknown).
    Area area;
    const char* consentName;
    // None means the field must be absent from the record, which is different from sending "0".
    std::optional<const char*> consentField;
    const char* gdpr;
    const char* ccpa;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const AdmostRecordRow& row, std::ostream* os) {
    *os << row.name;
}

class TWAdmostBridgeRecordTest : public TWAdmostBridgeTest,
                                 public ::testing::WithParamInterface<AdmostRecordRow> {};

TEST_P(TWAdmostBridgeRecordTest, StartRecordCarriesConsentAndRegionInOrder) {
    const auto& row = GetParam();
    // The unrelated entry keeps the map filled in the Unknown rows, so what they test is a missing
    // template and not an empty map.
    std::map<std::string, bool> map{{"other", true}};
    if (row.granted) map[Admost::ADMOST_TEMPLATE_ID] = *row.granted;
    RegisterConsent(map, row.area);
    WriteAdmostConfig();
    FinishConsentManager();

    Admost::Instance().Initialize();
    ASSERT_EQ(sdk::AdmostSdk::Starts().size(), 1u);

    // The ordered JSON type keeps insertion order, and the comparison is made on the dumped text,
    // so the order of the fields is checked along with their values. For UnknownEea, subjectToGDPR
    // directly follows apiHttps because userConsent is left out.
    nlohmann::ordered_json expected = nlohmann::ordered_json::object();
    expected["appId"] = "android-app";
    expected["userChild"] = "0";
    expected["huaweiApp"] = true;
    expected["apiHttps"] = true;
    if (row.consentField) expected["userConsent"] = *row.consentField;
    expected["subjectToGDPR"] = row.gdpr;
    expected["subjectToCCPA"] = row.ccpa;
    EXPECT_EQ(LastRecord().dump(), expected.dump());
    EXPECT_THAT(Lines(), Contains(std::string("O|Admost consent: ") + row.consentName));
}

// The regional flags depend on the area alone: GDPR is "1" only in the European Economic Area and
// CCPA only in California, whatever the consent answer. The row names become test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ConsentAndRegion, TWAdmostBridgeRecordTest,
    ::testing::Values(
        AdmostRecordRow{"YesSafe", true, Area::Safe, "Yes", "1", "0", "0"},
        AdmostRecordRow{"YesEea", true, Area::EuropeEconomicArea, "Yes", "1", "1", "0"},
        AdmostRecordRow{"YesCalifornia", true, Area::California, "Yes", "1", "0", "1"},
        AdmostRecordRow{"NoSafe", false, Area::Safe, "No", "0", "0", "0"},
        AdmostRecordRow{"NoEea", false, Area::EuropeEconomicArea, "No", "0", "1", "0"},
        AdmostRecordRow{"NoCalifornia", false, Area::California, "No", "0", "0", "1"},
        AdmostRecordRow{"UnknownSafe", std::nullopt, Area::Safe, "Unknown", std::nullopt, "0",
                        "0"},
        AdmostRecordRow{"UnknownEea", std::nullopt, Area::EuropeEconomicArea, "Unknown",
                        std::nullopt, "1", "0"},
        AdmostRecordRow{"UnknownCalifornia", std::nullopt, Area::California, "Unknown",
                        std::nullopt, "0", "1"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(TWAdmostBridgeTest, ChildAppAndConfigFlagsReachTheRecord) {
    WriteAdmostConfig({{"IsHuaweiApp", false}, {"IsApiHttps", false}});
    Admost::IsChildApp = true;
    FinishConsentManager();
    Admost::Instance().Initialize();
    // The flag is static and would outlive this test. It is put back before the first assertion,
    // so a failing ASSERT cannot leave it set for later tests.
    Admost::IsChildApp = false;

    ASSERT_EQ(sdk::AdmostSdk::Starts().size(), 1u);
    EXPECT_EQ(LastRecord()["userChild"], "1");
    EXPECT_EQ(LastRecord()["huaweiApp"], false);
    EXPECT_EQ(LastRecord()["apiHttps"], false);
    // Without a consent platform every answer is Yes.
    EXPECT_EQ(LastRecord()["userConsent"], "1");
}

TEST_F(TWAdmostBridgeTest, WaitsForTheConsentManagerAndWarnsWhileItIsNotReady) {
    RegisterConsent({{Admost::ADMOST_TEMPLATE_ID, false}}, Area::EuropeEconomicArea);
    WriteAdmostConfig();
    // Started ahead of the consent manager on purpose: after a second the bridge has only logged
    // its warning and made no SDK call.
    Admost::Instance().Initialize();
    RunFor(1.f);
    EXPECT_TRUE(sdk::AdmostSdk::Starts().empty());
    EXPECT_THAT(Lines(), Contains("W|DataUsageConsentManager is required for TWAdmostBridge. Will "
                                  "continue after DataUsageConsentManager initialization"));

    // The manager fails to start; the bridge still starts with what GetConsent answers.
    FinishConsentManager();
    ASSERT_EQ(sdk::AdmostSdk::Starts().size(), 1u);
    // The registered answers still count after the manager's failed start: the refused template
    // gives "0" and the area gives the GDPR flag.
    EXPECT_EQ(LastRecord()["userConsent"], "0");
    EXPECT_EQ(LastRecord()["subjectToGDPR"], "1");
}

TEST_F(TWAdmostBridgeTest, ReportsTheResultBeforePassingTheAdjustId) {
    // The simulated id arrives only after one second, which leaves a gap between the bridge's
    // success and the id.
    sdk::Scenario::Set({{"adjust", {{"adid", "adid-42"}, {"adidSeconds", 1.0}}}});
    WriteAdmostConfig();
    FinishConsentManager();
    std::vector<std::string> adjustIdsWhenReady;
    // Records the id the SDK holds at the moment of success. The single empty string expected
    // below proves that waiters are told once, and before the id is passed on.
    Admost::Instance().WhenInitialized(
        [&] { adjustIdsWhenReady.push_back(sdk::AdmostSdk::AdjustUserId()); });
    Admost::Instance().Initialize();
    RunFor(0.1f);

    EXPECT_TRUE(Admost::Instance().Ready());
    EXPECT_THAT(adjustIdsWhenReady, ::testing::ElementsAre(""));
    EXPECT_THAT(Lines(), Contains("O|OnInitialized"));
    // Together with the earlier 0.1 seconds this passes the one-second delay of the id.
    RunFor(1.5f);
    EXPECT_EQ(sdk::AdmostSdk::AdjustUserId(), "adid-42");
    EXPECT_THAT(Lines(), Contains("O|Admost SDK adjust user id: adid-42"));
}

struct AdmostFailureRow {
    const char* name;
    std::optional<nlohmann::json> config; ///< None: no asset.
    nlohmann::json scenario;
    FailureReason reason;
    // None means that neither of the two known error lines may appear.
    std::optional<const char*> errorLine;
};

void PrintTo(const AdmostFailureRow& row, std::ostream* os) {
    *os << row.name;
}

class TWAdmostBridgeFailureTest : public TWAdmostBridgeTest,
                                  public ::testing::WithParamInterface<AdmostFailureRow> {};

TEST_P(TWAdmostBridgeFailureTest, FailsWithItsReason) {
    const auto& row = GetParam();
    if (row.config) WriteResource("Config/AdmostConfig", *row.config);
    sdk::Scenario::Set(row.scenario);
    FinishConsentManager();
    std::vector<InitializationResult> answers;
    // The two callbacks differ on failure: WhenReady still delivers the result, while
    // WhenInitialized must stay silent. Both are registered before the start so that neither can
    // miss it.
    Admost::Instance().WhenReady([&](InitializationResult r) { answers.push_back(r); });
    bool initialized = false;
    Admost::Instance().WhenInitialized([&] { initialized = true; });
    Admost::Instance().Initialize();
    RunFor(0.5f);

    EXPECT_THAT(answers, ::testing::ElementsAre(InitializationResult::FailedToInitialize));
    EXPECT_FALSE(initialized);
    EXPECT_EQ(Admost::Instance().FailureReason(), row.reason);
    // The id is asked for only after a successful start.
    EXPECT_EQ(sdk::AdjustDeviceId::Queries(), 0);
    const auto lines = Lines();
    // Goes through both known error lines in each row, so the expected one must be present and the
    // other absent.
    for (const char* line : {"E|Application ID is invalid!", "E|OnInitialized: no fill today"}) {
        if (row.errorLine && std::string(*row.errorLine) == line)
            EXPECT_THAT(lines, Contains(line));
        else
            EXPECT_THAT(lines, Not(Contains(line)));
    }
}

// The missing asset and the empty id share a reason and are told apart by the log line alone. In
// SdkFails the scenario supplies the error text, which must reach the log after the
// "OnInitialized: " prefix.
INSTANTIATE_TEST_SUITE_P(
    Failures, TWAdmostBridgeFailureTest,
    ::testing::Values(
        AdmostFailureRow{"MissingConfig", std::nullopt, nlohmann::json::object(),
                         FailureReason::InvalidConfig, std::nullopt},
        AdmostFailureRow{"EmptyAppId", nlohmann::json{{"AndroidAppId", ""}},
                         nlohmann::json::object(), FailureReason::InvalidConfig,
                         "E|Application ID is invalid!"},
        AdmostFailureRow{"SdkFails", nlohmann::json{{"AndroidAppId", "android-app"}},
                         nlohmann::json{{"admost", {{"startFails", true},
                                                    {"startError", "no fill today"}}}},
                         FailureReason::ThirdParty, "E|OnInitialized: no fill today"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace services
