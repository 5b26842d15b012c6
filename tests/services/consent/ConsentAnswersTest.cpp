#include "engine/storage/StoredPreferences.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/privacy/PrivacyPolicy.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/consent/FakeConsentService.h"
#include "tests/services/consent/JournalLines.h"
#include "tests/services/consent/TcfTestEncoder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace services {
namespace {

using testing_consent::FakeConsentService;
using testing_consent::TcfTestEncoder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Manager = DataUsageConsentManager;

class ConsentAnswersTest : public framework_testing::FrameworkTest {
protected:
    /// The module's lines since the last call, as "<letter>|<message>" without the app suffix.
    std::vector<std::string> TakeLines() {
        const auto journal = Journal(Manager::kLoggerName);
        auto lines = testing_consent::JournalLines(journal, seen_);
        seen_ = journal.size();
        return lines;
    }

    /// The service announces a consent update.
    void Update() { service.ConsentUpdated().Raise(); }
    /// Registers the service with consent required at the location and starts the module, which
    /// then listens to the service's updates (the privacy module, without settings, fails at
    /// once, and the service stays starting).
    void RegisterRequired() {
        service.consentRequired = true;
        Manager::RegisterService(service);
        WriteResource("Config/DataUsageConsentConfig", nlohmann::json::object());
        PrivacyPolicy::Instance().Initialize();
        Manager::Instance().Initialize();
        ASSERT_EQ(service.initializeCalls, 1);
    }

    FakeConsentService service;

private:
    std::size_t seen_ = 0;
};

TEST_F(ConsentAnswersTest, WithoutAServiceEveryAnswerIsYes) {
    EXPECT_EQ(Manager::GetConsent(std::string("applovin")), UserResponse::Yes);
    EXPECT_EQ(Manager::GetConsent(755, {1, 3}), UserResponse::Yes);
    EXPECT_EQ(Manager::GetConsent(std::uint64_t{89}), UserResponse::Yes);
    EXPECT_FALSE(Manager::IsConsentRequiredInThisLocationFromCmp());
    EXPECT_FALSE(Manager::ShouldCollectConsentFromCmp());
    EXPECT_FALSE(Manager::CountryCode());
    EXPECT_FALSE(Manager::RegionCode());
    EXPECT_EQ(Manager::CurrentArea(), Area::Safe);
    EXPECT_THAT(TakeLines(),
                ElementsAre("O|Consent not required in this location from CMP. Returning Yes for "
                            "applovin",
                            "O|Consent is not required in this location from CMP. Returning Yes "
                            "for vendor 755 and purposes 1, 3",
                            "O|Consent is not required in this location from CMP. Returning Yes "
                            "for Google ATP ID: 89."));
}

TEST_F(ConsentAnswersTest, AServiceThatDoesNotRequireConsentAnswersYes) {
    Manager::RegisterService(service);
    service.consentMap = std::map<std::string, bool>{{"applovin", false}};
    EXPECT_EQ(Manager::GetConsent(std::string("applovin")), UserResponse::Yes);
    EXPECT_EQ(Manager::CountryCode(), "DE");
    EXPECT_EQ(Manager::RegionCode(), "BE");
}

TEST_F(ConsentAnswersTest, RegistrationKeepsTheFirstService) {
    FakeConsentService second;
    Manager::RegisterService(service);
    Manager::RegisterService(second);
    EXPECT_EQ(Manager::Service(), &service);
    EXPECT_THAT(TakeLines(), ElementsAre("O|Registering Service: FakeConsentService",
                                         "O|Registering Service: FakeConsentService"));
}

TEST_F(ConsentAnswersTest, FormsAndTheirEventsNeedAService) {
    int closed = 0;
    EXPECT_EQ(Manager::AddBasicConsentFormClosed([&] { ++closed; }), 0u);
    Manager::ShowBasicConsentForm();
    Manager::ShowAdvancedConsentForm();
    Manager::RegisterService(service);
    service.BasicConsentFormClosed().Raise();
    EXPECT_EQ(closed, 0) << "a handler added before the service is lost";

    const auto token = Manager::AddAdvancedConsentFormClosed([&] { ++closed; });
    Manager::ShowAdvancedConsentForm();
    service.AdvancedConsentFormClosed().Raise();
    Manager::RemoveAdvancedConsentFormClosed(token);
    service.AdvancedConsentFormClosed().Raise();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(service.advancedFormsShown, 1);
    EXPECT_EQ(service.basicFormsShown, 0);
}

TEST_F(ConsentAnswersTest, UserConsentIsStoredWithoutAFlush) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_EQ(Manager::UserConsent(), UserResponse::Unknown);
    Manager::SetUserConsent(UserResponse::No);
    EXPECT_EQ(Manager::UserConsent(), UserResponse::No);
#pragma GCC diagnostic pop
    EXPECT_EQ(engine::StoredPreferences::GetInt("userConsent"), 2);
    EXPECT_THAT(TakeLines(), Contains("O|Setting user consent as No"));
}

TEST_F(ConsentAnswersTest, TemplateAnswersReadTheServicesLiveMap) {
    RegisterRequired();
    TakeLines();
    struct Row {
        const char* name;
        std::optional<std::map<std::string, bool>> map;
        UserResponse expected;
        std::string line;
    };
    const Row rows[] = {
        {"no map", std::nullopt, UserResponse::Unknown, "W|ConsentMap is null. Returning Unknown"},
        {"granted", std::map<std::string, bool>{{"applovin", true}}, UserResponse::Yes,
         "O|Consent for applovin is True"},
        {"refused", std::map<std::string, bool>{{"applovin", false}}, UserResponse::No,
         "O|Consent for applovin is False"},
        {"absent", std::map<std::string, bool>{{"adjust", true}}, UserResponse::Unknown,
         "W|Consent for applovin is not found in ConsentMap. Returning Unknown"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        service.consentMap = row.map;
        EXPECT_EQ(Manager::GetConsent(std::string("applovin")), row.expected);
        EXPECT_THAT(TakeLines(), ElementsAre(row.line));
    }
    EXPECT_THAT(Manager::ConsentMap(), IsEmpty()) << "no update copied the map";
}

TEST_F(ConsentAnswersTest, VendorAnswersWalkThePurposesOfTheTcString) {
    RegisterRequired();
    EXPECT_EQ(Manager::GetConsent(8, {1}), UserResponse::Unknown);
    EXPECT_THAT(TakeLines(), Contains("W|TcfMap is null. Returning Unknown for vendor 8 and "
                                      "purposes 1"));

    TcfTestEncoder::Core core;
    core.vendorConsents = {2, 8};
    core.vendorLegitimateInterests = {8, 21};
    core.purposeConsents = {1, 4};
    core.purposeLegitimateInterests = {2, 7};
    service.tcString = TcfTestEncoder::Encode(core);
    Update();
    struct Row {
        const char* name;
        int vendor;
        std::vector<int> purposes;
        UserResponse expected;
    };
    const Row rows[] = {
        {"consent for every purpose", 2, {1, 4}, UserResponse::Yes},
        {"stops at the first failing purpose", 2, {1, 3, 4}, UserResponse::No},
        {"legitimate interest only", 21, {2, 7}, UserResponse::Yes},
        {"consent basis needs a consented purpose", 21, {1}, UserResponse::No},
        {"both bases, one each", 8, {1, 2}, UserResponse::Yes},
        {"both bases, purpose by interest only", 8, {7}, UserResponse::Yes},
        {"empty purpose list", 2, {}, UserResponse::No},
        {"unlisted vendor", 99, {1}, UserResponse::No},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Manager::GetConsent(row.vendor, row.purposes), row.expected);
    }

    TakeLines();
    EXPECT_EQ(Manager::GetConsent(2, {1, 3}), UserResponse::No);
    EXPECT_THAT(TakeLines(),
                ElementsAre("O|Vendor 2 has consent for purpose id 1",
                            "W|Vendor 2 doesn't have consent or legitimate interest for purpose "
                            "id 3",
                            "O|Returning False for vendor 2 and purposes 1, 3"));
    EXPECT_EQ(Manager::GetConsent(99, {1}), UserResponse::No);
    EXPECT_THAT(TakeLines(), ElementsAre("W|Vendor 99 isn't in the vendor consents list or vendor "
                                         "legitimate interests list. Returning No for vendor 99 "
                                         "and purposes 1"));
}

TEST_F(ConsentAnswersTest, ProviderAnswersReadTheAcString) {
    RegisterRequired();
    EXPECT_EQ(Manager::GetConsent(std::uint64_t{35}), UserResponse::Unknown);
    EXPECT_THAT(TakeLines(), Contains("W|AtpMap is null. Returning Unknown for Google ATP 35"));
    service.acString = "2~1.35.41~dv.9.21.81";
    Update();
    EXPECT_EQ(Manager::GetConsent(std::uint64_t{35}), UserResponse::Yes);
    EXPECT_EQ(Manager::GetConsent(std::uint64_t{9}), UserResponse::No);
    EXPECT_THAT(TakeLines(), Contains("O|Consent for Google ATP ID: 9 is No"));
}

TEST_F(ConsentAnswersTest, AConsentUpdateCopiesAndParsesBeforeItIsAnnounced) {
    RegisterRequired();
    service.consentMap = std::map<std::string, bool>{{"applovin", true}};
    service.tcString = TcfTestEncoder::Encode({});
    service.acString = "2~1.35.41~dv.9.21.81";
    int announced = 0;
    Manager::ConsentUpdated().Subscribe([&] {
        ++announced;
        EXPECT_EQ(Manager::TcString(), service.tcString);
        EXPECT_EQ(Manager::AcString(), service.acString);
        EXPECT_TRUE(Manager::TcfMap());
        EXPECT_EQ(Manager::AtpMap(), (std::vector<std::uint64_t>{1, 35, 41}));
    });
    TakeLines();
    Update();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Manager::ConsentMap(), (std::map<std::string, bool>{{"applovin", true}}));
    const auto lines = TakeLines();
    EXPECT_THAT(lines, Contains("O|Specification Version: 2"));
    EXPECT_THAT(lines, Contains("O|User-Consented ATP IDs: 1, 35, 41"));
    EXPECT_THAT(lines, Contains("O|Disclosed ATP IDs: 9, 21, 81"));
    EXPECT_THAT(lines, Contains("O|TCString: " + service.tcString));
}

TEST_F(ConsentAnswersTest, BadStringsKeepTheEarlierResults) {
    RegisterRequired();
    service.consentMap = std::map<std::string, bool>{{"applovin", true}};
    service.tcString = TcfTestEncoder::Encode({});
    service.acString = "2~1.35~dv.9";
    Update();
    const auto tcf = Manager::TcfMap();

    struct Row {
        const char* name;
        std::string tc;
        std::string ac;
        std::string line;
    };
    const Row rows[] = {
        {"empty strings", "", "", "E|TCString is null or empty"},
        {"rejected TC string", "not*base64", "2~7~dv.8", "E|The TC string could not be decoded: "},
        {"AC without parts", TcfTestEncoder::Encode({}), "2", "E|The AC string is not in the "
                                                               "expected format."},
        {"AC with four parts", TcfTestEncoder::Encode({}), "2~1~dv.3~4",
         "E|The AC string is not in the expected format."},
    };
    int announced = 0;
    Manager::ConsentUpdated().Subscribe([&] { ++announced; });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto atpBefore = Manager::AtpMap();
        service.tcString = row.tc;
        service.acString = row.ac;
        service.consentMap.reset();
        TakeLines();
        Update();
        const auto lines = TakeLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with(row.line);
        }));
        EXPECT_EQ(Manager::TcfMap()->VendorConsents, tcf->VendorConsents);
        if (row.ac == "2~7~dv.8")
            EXPECT_EQ(Manager::AtpMap(), (std::vector<std::uint64_t>{7}))
                << "the AC string is parsed after a rejected TC string";
        else
            EXPECT_EQ(Manager::AtpMap(), atpBefore);
        EXPECT_EQ(Manager::ConsentMap(), (std::map<std::string, bool>{{"applovin", true}}))
            << "a missing map leaves the copy";
    }
    EXPECT_EQ(announced, 4);
}

TEST_F(ConsentAnswersTest, TheStoreStartsEmptyInEveryRun) {
    RegisterRequired();
    service.tcString = TcfTestEncoder::Encode({});
    service.acString = "2~1~dv.3";
    service.consentMap = std::map<std::string, bool>{{"applovin", true}};
    Update();
    engine::StoredPreferences::Save();
    ResetFramework();
    EXPECT_EQ(Manager::TcString(), "");
    EXPECT_EQ(Manager::AcString(), "");
    EXPECT_THAT(Manager::ConsentMap(), IsEmpty());
    EXPECT_FALSE(Manager::TcfMap());
    EXPECT_FALSE(Manager::AtpMap());
}

} // namespace
} // namespace services
