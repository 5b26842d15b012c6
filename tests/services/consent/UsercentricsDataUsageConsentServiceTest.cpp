/*
 * Runs the consent service against a scripted SDK and checks what reaches the service, the consent
 * manager above it and the journal. A test writes the scenario first, then starts either the
 * service alone or the whole consent module, and simulated frames carry the answer back. The
 * scenario and the SDK's call record are static state shared by the process, so they are cleared
 * around each test, and the call record again between the rounds of a test that starts the service
 * more than once. Expectations read the manager's static getters, the service itself, the recorded
 * SDK calls or the logged lines.
 */
#include "services/consent/UsercentricsDataUsageConsentService.h"

#include "engine/application/Application.h"
#include "engine/storage/StoredPreferences.h"
#include "sdk/Scenario.h"
#include "sdk/usercentrics/Usercentrics.h"
#include "services/privacy/PrivacyPolicy.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/consent/JournalLines.h"
#include "tests/services/consent/TcfTestEncoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services {
namespace {

using framework::FailureReason;
using framework::InitializationResult;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using Adapter = UsercentricsDataUsageConsentService;
using Manager = DataUsageConsentManager;

// Holds the settings, the scenario helpers and two ways to start: StartService for the adapter's
// own behaviour, StartModule where the manager's view of the consents matters.
class UsercentricsServiceTest : public framework_testing::FrameworkTest {
protected:
    // The settings are written after both resets and before the test body, so a test only has to
    // supply its scenario. A test that needs them gone removes the resource itself.
    UsercentricsServiceTest() {
        sdk::Scenario::Reset();
        sdk::Usercentrics::Reset();
        WriteSettings();
    }
    // Clears the static state again, so a scenario such as "tcfNever" cannot leak into a test that
    // does not use this fixture.
    ~UsercentricsServiceTest() override {
        sdk::Scenario::Reset();
        sdk::Usercentrics::Reset();
    }

    // Android and iOS get different values on purpose: an expectation of "settings-android" fails
    // if the wrong platform's entry is read.
    void WriteSettings() {
        WriteResource("Config/UsercentricsDataUsageConsentServiceConfig",
                      {{"_settingsIdAndroid", "settings-android"},
                       {"_settingsIdIos", "settings-ios"},
                       {"_rulesetIdAndroid", "ruleset-android"},
                       {"_rulesetIdIos", "ruleset-ios"},
                       {"Options", {{"Android", {{"StatusBarColor", "#112233"}}}}}});
    }

    // Builds the SDK's list form from a map, so {"applovin": true} becomes one object with a
    // templateId and a status. A map cannot hold one id twice; a test that needs a duplicate has
    // to append it by hand.
    static nlohmann::json Consents(const std::map<std::string, bool>& consents) {
        auto list = nlohmann::json::array();
        for (const auto& [id, status] : consents) list.push_back({{"templateId", id}, {"status", status}});
        return list;
    }
    // Must run before the start, because the scenario is what the SDK answers from.
    static void SetScenario(const nlohmann::json& usercentrics) {
        sdk::Scenario::Set({{"usercentrics", usercentrics}});
    }

    Adapter& Service() { return Adapter::Instance(); }
    /// Starts the service alone and runs until it answers.
    InitializationResult StartService(float limit = 15.f) {
        // Initialize only begins the start, so frames have to run before the state settles. If the
        // limit passes first, the returned value is still Initializing and the caller's
        // expectation fails instead of the test hanging. The default of 15 seconds exceeds the
        // 10-second wait for TCF data.
        Service().Initialize();
        Engine().RunUntil(
            [this] { return Service().State().Value() != InitializationResult::Initializing; },
            limit);
        return Service().State().Value();
    }
    /// Registers the service and starts the consent module over it.
    InitializationResult StartModule() {
        // Registration comes before the manager's Initialize, so the manager has a service to
        // start.
        Adapter::RunStartupHook();
        WriteResource("Config/DataUsageConsentConfig", nlohmann::json::object());
        PrivacyPolicy::Instance().Initialize();
        Manager::Instance().Initialize();
        Engine().RunUntil(
            [] { return Manager::Instance().State().Value() != InitializationResult::Initializing; },
            15.f);
        return Manager::Instance().State().Value();
    }
    // Returns lines with a level letter and a bar before the text, such as "W|CMP Data is null".
    std::vector<std::string> Lines() {
        return testing_consent::JournalLines(Journal(Adapter::kLoggerName));
    }
};

TEST_F(UsercentricsServiceTest, AReturningPlayerHasTheStoredChoicesAppliedAtStart) {
    const auto tc = testing_consent::TcfTestEncoder::Encode({});
    SetScenario({{"bannerRequiredAtLocation", true},
                 {"countryCode", "DE"},
                 {"regionCode", "BY"},
                 {"activeVariant", 2},
                 {"consents", Consents({{"applovin", true}, {"adjust", false}})},
                 {"tcString", tc},
                 {"acString", "2~1.35~dv.9"},
                 {"uspString", "1YNN"}});
    EXPECT_EQ(StartModule(), InitializationResult::Initialized);
    EXPECT_TRUE(Service().Ready());
    EXPECT_EQ(Manager::GetConsent(std::string("applovin")), UserResponse::Yes);
    EXPECT_EQ(Manager::GetConsent(std::string("adjust")), UserResponse::No);
    // The integer overload looks up a provider number, not a template id. The answer comes from
    // the AC string: in "2~1.35~dv.9" the numbers between the tildes are 1 and 35, so 35 is
    // consented.
    EXPECT_EQ(Manager::GetConsent(std::uint64_t{35}), UserResponse::Yes);
    EXPECT_EQ(Manager::TcString(), tc);
    EXPECT_EQ(Manager::CurrentArea(), Area::EuropeEconomicArea);
    EXPECT_EQ(Manager::CountryCode(), "DE");
    EXPECT_EQ(Service().USPString(), "1YNN");
    EXPECT_EQ(sdk::Usercentrics::SettingsID, "settings-android");
    EXPECT_EQ(sdk::Usercentrics::RulesetID, "ruleset-android");
    // The banner is required at this location, yet shouldCollectConsent is not set, so the stored
    // choices are used without asking the player.
    EXPECT_THAT(sdk::Usercentrics::Calls(), Not(Contains("showFirstLayer")));
    EXPECT_THAT(Lines(), Contains("O|Consents (2):"));
}

// The stored consent for applovin is true and the choice made in the banner is false. The opposite
// values show which of the two the manager ends up with.
TEST_F(UsercentricsServiceTest, AFirstRunShowsTheBannerAndSavesTheChoices) {
    SetScenario({{"shouldCollectConsent", true},
                 {"bannerRequiredAtLocation", true},
                 {"activeVariant", 2},
                 {"consents", Consents({{"applovin", true}})},
                 {"choices",
                  {{"consents", Consents({{"applovin", false}})},
                   {"controllerId", "c-1"},
                   {"acString", "2~7~dv."},
                   {"applied", {"applovin"}}}}});
    int updates = 0;
    // Subscribed before the start, because the update to be counted happens during it.
    Manager::ConsentUpdated().Subscribe([&] { ++updates; });
    EXPECT_EQ(StartModule(), InitializationResult::Initialized);
    EXPECT_THAT(sdk::Usercentrics::Calls(), Contains("showFirstLayer"));
    EXPECT_EQ(updates, 1) << "only the saved choices, not the stored ones";
    EXPECT_EQ(Manager::GetConsent(std::string("applovin")), UserResponse::No);
    // Only the banner's AC string "2~7~dv." can supply the 7; the scenario has no stored one.
    EXPECT_EQ(Manager::AtpMap(), (std::vector<std::uint64_t>{7}));
    // The stored value is 1 here although the only saved choice is a refusal, so it does not
    // mirror the player's answer.
    EXPECT_EQ(engine::StoredPreferences::GetInt("userConsent"), 1);
    const auto lines = Lines();
    EXPECT_THAT(lines, Contains("O|Controller ID: c-1"));
    // Neither the scenario nor the choices contain a TC string, and the log spells that absence as
    // "null".
    EXPECT_THAT(lines, Contains("O|TC String: null"));
    EXPECT_THAT(lines, Contains(StartsWith("O|Consent mediation event: ")));
    EXPECT_THAT(lines, Contains("O|First layer closed."));
}

TEST_F(UsercentricsServiceTest, OutsideRegulatedRegionsNothingIsApplied) {
    SetScenario({{"consents", Consents({{"applovin", false}})}, {"activeVariant", 0}});
    EXPECT_EQ(StartModule(), InitializationResult::Initialized);
    // The SDK does report a refusal for applovin, but it must not enter the map. With no entry
    // there, the manager answers Yes, as the next check shows.
    EXPECT_THAT(*Service().ConsentMap(), IsEmpty());
    EXPECT_EQ(Manager::GetConsent(std::string("applovin")), UserResponse::Yes);
}

TEST_F(UsercentricsServiceTest, TheCmpVariantGivesTheArea) {
    struct Row {
        const char* name;
        nlohmann::json variant;
        // Empty means the service has no area to report, which differs from reporting Area::Safe.
        std::optional<Area> area;
    };
    const Row rows[] = {{"default", 0, Area::Safe},
                        {"CCPA", 1, Area::California},
                        {"TCF", 2, Area::EuropeEconomicArea},
                        {"no CMP data", nullptr, std::nullopt}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        sdk::Usercentrics::Reset();
        nlohmann::json scenario = nlohmann::json::object();
        // A null variant leaves the key out of the scenario entirely, so the SDK has no CMP data
        // to return. The start still succeeds in that case.
        if (!row.variant.is_null()) scenario["activeVariant"] = row.variant;
        SetScenario(scenario);
        EXPECT_EQ(StartService(), InitializationResult::Initialized);
        EXPECT_EQ(Service().CurrentArea(), row.area);
    }
    // The row without CMP data runs last, so its warning is in the journal when the loop ends.
    EXPECT_THAT(Lines(), Contains("W|CMP Data is null"));
}

TEST_F(UsercentricsServiceTest, StartFailuresNameTheirReason) {
    struct Row {
        const char* name;
        bool online;
        bool settings;
        nlohmann::json scenario;
        FailureReason reason;
        // Tells how far the start got. Without a connection or without settings it must stop
        // before the first SDK call; a platform error can only come from a call that was made.
        bool sdkCalled;
    };
    const Row rows[] = {
        {"offline", false, true, nlohmann::json::object(), FailureReason::NoInternet, false},
        {"no settings", true, false, nlohmann::json::object(), FailureReason::InvalidConfig, false},
        {"platform error", true, true, {{"initError", "bad settings id"}},
         FailureReason::ThirdParty, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        sdk::Usercentrics::Reset();
        // Settings are written or removed in each round, because the "no settings" row deletes the
        // resource that the following row needs.
        if (row.settings)
            WriteSettings();
        else
            RemoveResource("Config/UsercentricsDataUsageConsentServiceConfig");
        engine::Application::SetInternetReachability(
            row.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                       : engine::NetworkReachability::NotReachable);
        SetScenario(row.scenario);
        EXPECT_EQ(StartService(), InitializationResult::FailedToInitialize);
        EXPECT_EQ(Service().FailureReason(), row.reason);
        // The two sides are inverted: an SDK that was called has a call list that is not empty.
        EXPECT_EQ(sdk::Usercentrics::Calls().empty(), !row.sdkCalled);
    }
    EXPECT_THAT(Lines(), Contains("E|bad settings id"));
}

TEST_F(UsercentricsServiceTest, TheStartWaitsForTheTcfDataWithinItsBound) {
    const auto tc = testing_consent::TcfTestEncoder::Encode({});
    // The data arrives after 2 seconds, well within the 10-second bound, so the start waits and
    // then exposes the string.
    SetScenario({{"tcString", tc}, {"tcfSeconds", 2.0}});
    EXPECT_EQ(StartService(), InitializationResult::Initialized);
    EXPECT_EQ(Service().TCString(), tc);

    ResetFramework();
    sdk::Usercentrics::Reset();
    SetScenario({{"tcString", tc}, {"tcfNever", true}});
    Service().Initialize();
    // Brackets the bound from both sides: at 9.5 seconds the service still waits, at 10.5 it has
    // given up. Giving up ends in Initialized with an empty TC string and a warning, not in a
    // failed start.
    Engine().RunFor(9.5f);
    EXPECT_EQ(Service().State().Value(), InitializationResult::Initializing);
    Engine().RunFor(1.f);
    EXPECT_EQ(Service().State().Value(), InitializationResult::Initialized);
    EXPECT_EQ(Service().TCString(), "");
    EXPECT_THAT(Lines(), Contains(StartsWith("W|TCF data did not arrive within 10 seconds")));
}

TEST_F(UsercentricsServiceTest, ARepeatedTemplateKeepsItsFirstEntry) {
    auto consents = Consents({{"applovin", true}});
    // The second entry contradicts the first, so the map's value tells which one was kept: true is
    // the first, false would be the last.
    consents.push_back({{"templateId", "applovin"}, {"status", false}});
    SetScenario({{"bannerRequiredAtLocation", true}, {"consents", consents}});
    EXPECT_EQ(StartService(), InitializationResult::Initialized);
    EXPECT_EQ(*Service().ConsentMap(), (std::map<std::string, bool>{{"applovin", true}}));
    EXPECT_THAT(Lines(), Contains("W|Consent for applovin is listed again. Keeping the first entry"));
}

TEST_F(UsercentricsServiceTest, TheSecondLayerCarriesTheAndroidStyle) {
    SetScenario(nlohmann::json::object());
    StartService();
    int closed = 0;
    // The manager reaches the form through the registered service, so the hook is needed even
    // though the service has already started.
    Adapter::RunStartupHook();
    const auto token = Manager::AddAdvancedConsentFormClosed([&] { ++closed; });
    Manager::ShowAdvancedConsentForm();
    // Lets frames run so that the closed callback can arrive before it is counted.
    Engine().RunFor(0.1f);
    // The callback refers to the local counter, so it has to be removed before the test returns.
    Manager::RemoveAdvancedConsentFormClosed(token);
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(sdk::Usercentrics::Calls(),
                Contains("showSecondLayer closeButton=true statusBarColor=#112233"));
}

TEST_F(UsercentricsServiceTest, TheIdsFollowThePlatform) {
    struct Row {
        engine::RuntimePlatform platform;
        std::optional<std::string> settings;
        std::optional<std::string> ruleset;
    };
    const Row rows[] = {
        {engine::RuntimePlatform::Android, "settings-android", "ruleset-android"},
        {engine::RuntimePlatform::IPhonePlayer, "settings-ios", "ruleset-ios"},
        {engine::RuntimePlatform::LinuxPlayer, std::nullopt, std::nullopt},
    };
    // The cast is unchecked and holds only because this service's config has exactly that type.
    // One config object is reused for all rows, which shows that the ids are chosen when asked for
    // and not fixed at load.
    const auto& config =
        static_cast<const UsercentricsDataUsageConsentServiceConfig&>(Service().ServiceConfig());
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.platform));
        engine::Application::Reset({.platform = row.platform});
        EXPECT_EQ(config.SettingsID(), row.settings);
        EXPECT_EQ(config.RulesetID(), row.ruleset);
    }
    // Puts the default platform back, since the last row leaves the application on Linux, where no
    // ids exist.
    engine::Application::Reset();
}

} // namespace
} // namespace services
