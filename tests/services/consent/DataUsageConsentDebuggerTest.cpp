/*
 * Drives the consent module's page in the debug console and compares its rows as name, sort
 * priority and value. One test runs the module alone, the other registers a fake consent service
 * first and expects that service's codes, form buttons, consent map and decoded strings as extra
 * rows. Both start the module, let simulated time pass until the page exists, expand the optional
 * rows and then read the console. Buttons are pressed through the console as well, and their
 * effect is checked in the stored preferences or in the fake's counters.
 */
#include "services/consent/DataUsageConsentDebugger.h"

#include "engine/extras/console/DebugConsole.h"
#include "engine/storage/StoredPreferences.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/privacy/PrivacyPolicy.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/consent/FakeConsentService.h"
#include "tests/services/consent/TcfTestEncoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace services {
namespace {

using Manager = DataUsageConsentManager;
using ::testing::UnorderedElementsAreArray;

// Holds the steps that both tests share. `StartModule` has to come before `OpenPage`, and
// `PageRows` finds the optional rows only once `OpenPage` has expanded them.
class DataUsageConsentDebuggerTest : public framework_testing::FrameworkTest {
protected:
    using Row = std::tuple<std::string, int, std::string>;
    // Priorities are written as offsets from the smallest int, so the sums below cannot overflow.
    static constexpr int kMin = std::numeric_limits<int>::min();

    /// Starts the consent module (the answer stored, so it is ready at once) and asks for its
    /// page.
    void StartModule(GeoLocationDetectionURL method) {
        // The config is written first because the initialisation calls further down run against
        // it.
        WriteResource("Config/DataUsageConsentConfig",
                      {{"GeoLocationDetectionMethod", static_cast<int>(method)},
                       {"PreATTPopupEnabled", false}});
        engine::StoredPreferences::SetInt(Manager::kUserConsentKey,
                                          static_cast<int>(UserResponse::Yes));
        auto& console = engine::DebugConsole::Current();
        console.SetUp();
        PrivacyPolicy::Instance().Initialize();
        Manager::Instance().Initialize();
        Manager::RunStartupHook();
    }

    /// Lets the page be built and expands its optional rows.
    void OpenPage() {
        RunFor(5.2f);
        // A failed `ASSERT_TRUE` returns from this helper alone; the calling test carries on and
        // would then fail on its row comparison.
        ASSERT_TRUE(
            engine::DebugConsole::Current().PressButton("ExpandOptions", Manager::kLoggerName));
    }

    /// The page's rows other than the framework's, as (name, sort priority, value).
    static std::vector<Row> PageRows() {
        // Rows are dropped by exact name, so a module row or a consent-map entry called, say,
        // "Ready" would vanish from the comparison too.
        static const std::vector<std::string> framework{
            "Enabled", "Ready", "State", "FailureReason", "Initialize",
            "InitializationDuration", "ExpandOptions", "CollapseOptions"};
        std::vector<Row> rows;
        for (const auto& option : engine::DebugConsole::Current().Rows())
            if (option.category == Manager::kLoggerName &&
                std::find(framework.begin(), framework.end(), option.name) == framework.end())
                rows.emplace_back(option.name, option.sortPriority, option.value);
        return rows;
    }

    /// The rows every page has, with or without a consent service.
    static std::vector<Row> CommonRows(const std::string& area, const std::string& method) {
        // The order of this list matters to callers that patch single rows by index: 2 is
        // `GeoLocationFetchingFailed` and 3 is `IsConsentRequiredInThisLocationFromCmp`.
        return {{"UserAdTracking", kMin + 11, "Unknown"},
                {"CurrentArea", kMin + 12, area},
                {"GeoLocationFetchingFailed", kMin + 14, "False"},
                {"IsConsentRequiredInThisLocationFromCmp", kMin + 15, "True"},
                {"ShouldCollectConsentFromCmp", kMin + 16, "False"},
                {"SetUserConsentToYes", 0, ""},
                {"SetUserConsentToNo", 0, ""},
                {"SetUserConsentToUnknown", 0, ""},
                {"GeoLocationDetectionMethod", kMin + 100, method},
                {"PreATTPopupEnabled", kMin + 101, "False"}};
    }

    // Constructed for both tests but unknown to the module until a test passes it to
    // `RegisterService`, which is how the first test runs without a service.
    testing_consent::FakeConsentService service;
};

TEST_F(DataUsageConsentDebuggerTest, WithoutAServiceThePageShowsTheModulesOwnRows) {
    StartModule(GeoLocationDetectionURL::Engine);
    OpenPage();
    auto expected = CommonRows("Safe", "Engine");
    // The module's own region check has no address to ask, so it fails.
    std::get<2>(expected[2]) = "True";
    // With the lookup failed, the module reports that consent is not required here, the opposite
    // of the common row's "True".
    std::get<2>(expected[3]) = "False";
    EXPECT_THAT(PageRows(), UnorderedElementsAreArray(expected));

    auto& console = engine::DebugConsole::Current();
    // `StartModule` stored Yes, so this order (No, Unknown, Yes) makes each press change the
    // stored value; starting with Yes would pass even if that button did nothing.
    for (const auto& [button, answer] : std::vector<std::pair<std::string, UserResponse>>{
             {"SetUserConsentToNo", UserResponse::No},
             {"SetUserConsentToUnknown", UserResponse::Unknown},
             {"SetUserConsentToYes", UserResponse::Yes}}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(console.PressButton(button, Manager::kLoggerName));
        EXPECT_EQ(engine::StoredPreferences::GetInt(Manager::kUserConsentKey),
                  static_cast<int>(answer));
    }
}

TEST_F(DataUsageConsentDebuggerTest, WithAServiceThePageAddsItsCodesFormsMapAndStrings) {
    service.consentRequired = true;
    service.area = Area::EuropeEconomicArea;
    // Makes the fake report success from inside `Initialize`, so the test needs no separate
    // `Finish` call.
    service.startResult = framework::InitializationResult::Initialized;
    service.consentMap = std::map<std::string, bool>{{"applovin", true}, {"firebase", false}};
    testing_consent::TcfTestEncoder::Core core;
    service.tcString = testing_consent::TcfTestEncoder::Encode(core);
    service.acString = "2~1.35~dv.9";
    // The service is filled in and registered before the module starts, so its answers are in
    // place when initialisation asks for them.
    Manager::RegisterService(service);
    StartModule(GeoLocationDetectionURL::Google);
    // The event makes the manager take up the strings; the assertion after it confirms that there
    // is a decoded map before the page is built.
    service.ConsentUpdated().Raise();
    ASSERT_TRUE(Manager::TcfMap());
    OpenPage();

    auto expected = CommonRows("EuropeEconomicArea", "Google");
    // The id lists come from the encoder's default `Core`, each id followed by a semicolon.
    // "2~1.35~dv.9" yields "1;35;": the ids of the middle part are listed, the 9 after "dv" is
    // not. Priorities `kMin + 300` and `kMin + 301` occur twice, once for the log buttons and once
    // for the map entries, so a row is identified by its name and not by its priority.
    const std::vector<Row> serviceRows{
        {"FakeConsentService", kMin + 5, "True"},
        {"CountryCode", kMin + 17, "DE"},
        {"RegionCode", kMin + 18, "BE"},
        {"LogTCFData", kMin + 300, ""},
        {"LogACData", kMin + 301, ""},
        {"ShowBasicConsentForm", kMin + 302, ""},
        {"ShowAdvancedConsentForm", kMin + 303, ""},
        {"applovin", kMin + 300, "True"},
        {"firebase", kMin + 301, "False"},
        {"VendorConsents", kMin + 400, "2;8;755;"},
        {"VendorLegitimateInterests", kMin + 401, "8;21;"},
        {"PurposeConsents", kMin + 402, "1;3;4;"},
        {"PurposeLegitimateInterests", kMin + 403, "2;7;10;"},
        {"ATPs", kMin + 404, "1;35;"}};
    expected.insert(expected.end(), serviceRows.begin(), serviceRows.end());
    // Matching ignores the order in which the console returns the rows, but a missing, extra or
    // duplicated row still fails.
    EXPECT_THAT(PageRows(), UnorderedElementsAreArray(expected));

    // The map rows read the latest copy; the string rows keep what they were built with.
    service.consentMap = std::map<std::string, bool>{{"applovin", true}, {"firebase", true}};
    // If the string row were rebuilt after the event it would read "3;", so the check below for
    // "2;8;755;" can tell the two cases apart.
    core.vendorConsents = {3};
    service.tcString = testing_consent::TcfTestEncoder::Encode(core);
    service.ConsentUpdated().Raise();
    const auto rows = PageRows();
    EXPECT_THAT(rows, ::testing::Contains(Row{"firebase", kMin + 301, "True"}));
    EXPECT_THAT(rows, ::testing::Contains(Row{"VendorConsents", kMin + 400, "2;8;755;"}));

    ASSERT_TRUE(engine::DebugConsole::Current().PressButton("ShowAdvancedConsentForm",
                                                            Manager::kLoggerName));
    EXPECT_EQ(service.advancedFormsShown, 1);
}

} // namespace
} // namespace services
