#pragma once

#include "sdk/Scenario.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/admost/AdmostSdk.h"
#include "sdk/engineservices/EngineServices.h"
#include "sdk/firebase/FirebaseApp.h"
#include "sdk/firebase/FirebaseCrashlytics.h"
#include "services/consent/DataUsageConsentManager.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/services/consent/FakeConsentService.h"
#include "tests/services/consent/JournalLines.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace services::testing_bridges {

/// Fresh SDK simulations and a consent platform whose answers the test sets.
class BridgeTest : public framework_testing::FrameworkTest {
protected:
    BridgeTest() { ResetSdks(); }
    ~BridgeTest() override { ResetSdks(); }

    static void ResetSdks() {
        sdk::Scenario::Reset();
        sdk::AdjustDeviceId::Reset();
        sdk::AdmostSdk::Reset();
        sdk::EngineServices::Reset();
        sdk::FirebaseApp::Reset();
        sdk::FirebaseCrashlytics::Reset();
    }

    /// Consent is required at the player's location; the map answers the given templates.
    void RegisterConsent(std::map<std::string, bool> consentMap,
                         std::optional<Area> area = std::nullopt) {
        consent.consentRequired = true;
        consent.consentMap = std::move(consentMap);
        consent.area = area;
        DataUsageConsentManager::RegisterService(consent);
    }
    /// Ends the consent manager's start: without its settings it fails at once, which answers
    /// its waiters as a success does.
    static void FinishConsentManager() { DataUsageConsentManager::Instance().Initialize(); }

    /// The logger's lines as "<letter>|<message>".
    std::vector<std::string> LinesOf(const char* logger) {
        return testing_consent::JournalLines(Journal(logger));
    }
    /// Where `line` stands among the logger's lines; -1 when it is missing.
    long IndexOf(const char* logger, const std::string& line) {
        const auto lines = LinesOf(logger);
        const auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<long>(it - lines.begin());
    }

    testing_consent::FakeConsentService consent;
};

} // namespace services::testing_bridges
