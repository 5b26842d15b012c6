#include "engine/application/Application.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/object/SceneObject.h"
#include "engine/storage/StoredPreferences.h"
#include "engine/web/SimulatedNetwork.h"
#include "engine/web/WebRequests.h"
#include "services/consent/ConsentPromptViewBase.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/privacy/PrivacyPolicy.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/consent/FakeConsentService.h"
#include "tests/services/consent/JournalLines.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/UnusedLoopbackPort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <string>
#include <vector>

namespace services {

/// A prompt the test dismisses by hand.
class ConsentTestPrompt : public ConsentPromptViewBase {
public:
    void Initialize() override { ++initialized; }
    void Dismiss() { NotifyPromptDismissed(); }
    int initialized = 0;
};
QUIMBLY_REGISTER_COMPONENT(ConsentTestPrompt);

namespace {

using framework::InitializationResult;
using testing_consent::FakeConsentService;
using ::testing::Contains;
using ::testing::HasSubstr;
using Manager = DataUsageConsentManager;

class ConsentLifecycleTest : public framework_testing::FrameworkTest {
protected:
    ConsentLifecycleTest() {
        WriteResource("Popups/Consent", {{"name", "ConsentPopup"},
                                         {"components", {{{"type", "ConsentTestPrompt"}}}}});
    }

    void WriteConfig(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json config{{"DefaultPopupTemplate", "Popups/Consent"}};
        config.update(changes);
        WriteResource("Config/DataUsageConsentConfig", config);
    }

    /// Starts the privacy module (it fails at once without settings) and the consent module.
    void Start() {
        PrivacyPolicy::Instance().Initialize();
        Manager::Instance().Initialize();
        Engine().RunFor(0.1f);
    }

    InitializationResult State() { return Manager::Instance().State().Value(); }
    engine::Ref<ConsentTestPrompt> Prompt() {
        return engine::SceneObject::FindObjectOfType<ConsentTestPrompt>();
    }
    /// Dismisses the open prompt and lets the module tidy up.
    void DismissPrompt() {
        Prompt()->Dismiss();
        Engine().RunFor(0.1f);
    }
    static void StoreConsent(UserResponse response) {
        engine::StoredPreferences::SetInt("userConsent", static_cast<int>(response));
    }
    static UserResponse StoredConsent() {
        return static_cast<UserResponse>(engine::StoredPreferences::GetInt("userConsent"));
    }
    /// The module's lines since the last `ForgetLines`, without the app suffix.
    std::vector<std::string> Lines() {
        return testing_consent::JournalLines(Journal(Manager::kLoggerName), forgotten_);
    }
    void ForgetLines() { forgotten_ = Journal(Manager::kLoggerName).size(); }
    /// Runs until the region check answered or failed (at most 5 s).
    void RunUntilRegionKnown() {
        Engine().RunUntil(
            [this] {
                const auto lines = Lines();
                return Manager::GeoLocationFetchingFailed() ||
                       std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                           return line.starts_with("O|Request Finished");
                       });
            },
            5.f);
    }

    FakeConsentService service;

private:
    std::size_t forgotten_ = 0;
};

TEST_F(ConsentLifecycleTest, TheServiceResultPicksTheFlow) {
    enum class Flow { CmpForm, Popup, AtOnce };
    struct Row {
        const char* name;
        InitializationResult serviceResult;
        bool shouldCollect;
        UserResponse stored;
        std::optional<Area> serviceArea;
        Flow flow;
        bool detection;
        UserResponse storedAfter;
        InitializationResult result;
    };
    const auto failed = InitializationResult::FailedToInitialize;
    const auto ok = InitializationResult::Initialized;
    const Row rows[] = {
        {"service failed", failed, true, UserResponse::Unknown, std::nullopt, Flow::Popup, true,
         UserResponse::Unknown, failed},
        {"CMP asks to collect", ok, true, UserResponse::Unknown, std::nullopt, Flow::CmpForm, false,
         UserResponse::Yes, ok},
        {"CMP asks, answer stored", ok, true, UserResponse::No, std::nullopt, Flow::CmpForm, false,
         UserResponse::No, ok},
        {"answer stored", ok, false, UserResponse::Yes, std::nullopt, Flow::AtOnce, false,
         UserResponse::Yes, ok},
        {"no answer, no CMP area", ok, false, UserResponse::Unknown, std::nullopt, Flow::Popup,
         true, UserResponse::Unknown, failed},
        {"no answer, CMP area", ok, false, UserResponse::Unknown, Area::California, Flow::Popup,
         false, UserResponse::Unknown, ok},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        ForgetLines();
        engine::StoredPreferences::DeleteAll();
        FakeConsentService rowService;
        rowService.shouldCollect = row.shouldCollect;
        rowService.area = row.serviceArea;
        StoreConsent(row.stored);
        WriteConfig();
        Manager::RegisterService(rowService);
        Start();
        ASSERT_EQ(rowService.initializeCalls, 1);
        EXPECT_EQ(State(), InitializationResult::Initializing) << "waits for the service";
        rowService.Finish(row.serviceResult);
        Engine().RunFor(0.1f);

        EXPECT_EQ(rowService.basicFormsShown, row.flow == Flow::CmpForm ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(Prompt()), row.flow == Flow::Popup);
        if (row.flow == Flow::AtOnce) {
            EXPECT_EQ(State(), row.result);
        } else {
            EXPECT_EQ(State(), InitializationResult::Initializing);
            if (row.flow == Flow::CmpForm)
                rowService.BasicConsentFormClosed().Raise();
            else
                DismissPrompt();
            EXPECT_EQ(State(), row.result);
        }
        EXPECT_EQ(StoredConsent(), row.storedAfter);
        const auto lines = Lines();
        const bool detected = std::any_of(lines.begin(), lines.end(), [](const auto& line) {
            return line == "O|Current Area is not determined yet. Fetching GDPR status...";
        });
        EXPECT_EQ(detected, row.detection);
        EXPECT_FALSE(Prompt()) << "the popup is destroyed once dismissed";
    }
}

TEST_F(ConsentLifecycleTest, WithoutAnAddressTheRegionCheckCannotStart) {
    WriteConfig();
    StoreConsent(UserResponse::Yes);
    Start();
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Manager::Instance().FailureReason(), framework::FailureReason::Unknown);
    EXPECT_TRUE(Manager::GeoLocationFetchingFailed());
    EXPECT_EQ(Manager::CurrentArea(), Area::Safe);
    EXPECT_THAT(Lines(), Contains(HasSubstr("E|GDPR fetching failed. Reason: Request error - ")));
    EXPECT_THAT(Lines(), Contains("W|No service registered. Continuing with default consent "
                                  "flow..."));
}

TEST_F(ConsentLifecycleTest, OfflineTheDetectionFailsAtOnce) {
    WriteConfig({{"GoogleGeoLocationAddress", "http://127.0.0.1:9"}});
    StoreConsent(UserResponse::Yes);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Start();
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_FALSE(Prompt());
    EXPECT_THAT(Lines(), Contains("E|GDPR fetching failed. Reason: No internet"));
}

TEST_F(ConsentLifecycleTest, TheDefaultPopupStoresNothingByItselfAndTimesTheAnswer) {
    WriteConfig();
    Start();
    ASSERT_TRUE(Prompt());
    EXPECT_EQ(Prompt()->initialized, 1);
    AdvanceDeviceClock(4.0);
    DismissPrompt();
    EXPECT_DOUBLE_EQ(Manager::Instance().UserResponseDuration(), 4.0);
    EXPECT_THAT(Lines(), Contains("O|Dismissed at prompt instantiated at OpenDefaultPopup. "
                                  "Duration: 4 seconds"));
}

TEST_F(ConsentLifecycleTest, AMissingPopupTemplateStillFinishes) {
    WriteConfig({{"DefaultPopupTemplate", "Popups/None"}});
    Start();
    EXPECT_EQ(State(), InitializationResult::FailedToInitialize);
    EXPECT_THAT(Lines(), Contains(HasSubstr("E|The default popup 'Popups/None' could not be")));
}

/// Answers the two region checks on 127.0.0.1 with the body the test sets.
class RegionServer {
public:
    explicit RegionServer(std::string body) : body_(std::move(body)) {
        auto answer = [this](const httplib::Request&, httplib::Response& response) {
            // Closing the connection lets the server stop without waiting out the keep-alive.
            response.set_header("Connection", "close");
            response.set_content(body_, "application/json");
        };
        http_.Routes().Get("/getconfig/pubvendors", answer);
        http_.Routes().Get("/api/v1/user-lookup", answer);
        http_.Start();
    }
    std::string Url(const std::string& path = "") const { return http_.Url(path); }

private:
    std::string body_;
    testing_support::LoopbackHttpServer http_;
};

TEST_F(ConsentLifecycleTest, TheRegionComesFromTheChosenCheck) {
    struct Row {
        const char* name;
        GeoLocationDetectionURL method;
        std::string body;
        Area area;
        bool failed;
    };
    const auto google = GeoLocationDetectionURL::Google;
    const auto engineCheck = GeoLocationDetectionURL::Engine;
    const Row rows[] = {
        {"Google EEA", google, R"({"is_request_in_eea_or_unknown": true})",
         Area::EuropeEconomicArea, false},
        {"Google elsewhere", google, R"({"is_request_in_eea_or_unknown": false})", Area::Safe,
         false},
        {"engine gdpr", engineCheck, R"({"identifier": "gdpr", "country": "DE"})",
         Area::EuropeEconomicArea, false},
        {"engine ccpa", engineCheck, R"({"identifier": "ccpa"})", Area::California, false},
        {"engine empty", engineCheck, R"({"identifier": ""})", Area::Safe, false},
        {"engine other", engineCheck, R"({"identifier": "LGPD"})", Area::Safe, false},
        {"engine without identifier", engineCheck, R"({"country": "US"})", Area::Safe, true},
        {"not JSON", google, "<html>", Area::Safe, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ResetFramework();
        ForgetLines();
        engine::StoredPreferences::DeleteAll();
        RegionServer server(row.body);
        const auto address = server.Url();
        WriteConfig({{"GeoLocationDetectionMethod", static_cast<int>(row.method)},
                     {"GoogleGeoLocationAddress", address},
                     {"EngineGeoLocationAddress", address + "/"}});
        StoreConsent(UserResponse::Yes);
        Start();
        EXPECT_EQ(State(), InitializationResult::Initialized) << "the region is not awaited";
        RunUntilRegionKnown();
        EXPECT_EQ(Manager::CurrentArea(), row.area);
        EXPECT_EQ(Manager::GeoLocationFetchingFailed(), row.failed);
        EXPECT_EQ(State(), InitializationResult::Initialized) << "a later failure changes nothing";
    }
}

TEST_F(ConsentLifecycleTest, ARefusedConnectionFailsTheRegionCheckAndLeavesTheAreaSafe) {
    WriteConfig({{"GoogleGeoLocationAddress",
                  "http://127.0.0.1:" + std::to_string(testing_support::UnusedLoopbackPort())}});
    StoreConsent(UserResponse::Yes);
    Start();
    RunUntilRegionKnown();
    EXPECT_TRUE(Manager::GeoLocationFetchingFailed());
    EXPECT_EQ(Manager::CurrentArea(), Area::Safe);
    EXPECT_THAT(Lines(), Contains(::testing::AllOf(
                             HasSubstr("E|GDPR fetching failed. Reason: Request error - "),
                             HasSubstr(" with Google"))));
    EXPECT_EQ(State(), InitializationResult::Initialized) << "the region is not awaited";
}

TEST_F(ConsentLifecycleTest, ALateAnswerAfterTheTimeOutChangesNothing) {
    // The region check answers two seconds after the module's 7-second time-out.
    const std::string address = "https://adservice.quimbly.example/";
    engine::SimulatedNetwork::Install(
        {.answers = {{address + "getconfig/pubvendors",
                      {.body = R"({"is_request_in_eea_or_unknown": true})", .delaySeconds = 9.0}}}});
    WriteConfig({{"GoogleGeoLocationAddress", address}});
    StoreConsent(UserResponse::Yes);
    Start();
    Engine().RunFor(7.5f);
    EXPECT_TRUE(Manager::GeoLocationFetchingFailed());
    EXPECT_THAT(Lines(), Contains("E|GDPR fetching failed. Reason: request time out"));
    EXPECT_EQ(engine::WebRequests::InFlightCount(), 1) << "the request is not cancelled";
    Engine().RunFor(2.f);
    EXPECT_EQ(engine::WebRequests::InFlightCount(), 0) << "the late answer arrived";
    EXPECT_TRUE(Manager::GeoLocationFetchingFailed());
    EXPECT_EQ(Manager::CurrentArea(), Area::Safe);
}

TEST_F(ConsentLifecycleTest, TheCmpAreaWinsOverTheOwnDetection) {
    service.consentRequired = true;
    service.area = Area::California;
    service.startResult = InitializationResult::Initialized;
    Manager::RegisterService(service);
    WriteConfig();
    StoreConsent(UserResponse::Yes);
    Start();
    EXPECT_EQ(State(), InitializationResult::Initialized);
    EXPECT_EQ(Manager::CurrentArea(), Area::California);
}

TEST_F(ConsentLifecycleTest, SettingsDecideWhetherTheModuleStarts) {
    Start();
    EXPECT_EQ(Manager::Instance().FailureReason(), framework::FailureReason::InvalidConfig);
    ResetFramework();
    WriteConfig({{"Enabled", false}});
    Start();
    EXPECT_EQ(Manager::Instance().FailureReason(), framework::FailureReason::Disabled);
    EXPECT_FALSE(Prompt());
}

} // namespace
} // namespace services
