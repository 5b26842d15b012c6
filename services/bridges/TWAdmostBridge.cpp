/*
 * Brings up the Admost SDK in a chain of callbacks. The start waits for the consent manager, then
 * loads the config, fills a configuration record with app, consent and region values, and hands it
 * to the SDK. The SDK's answer, or an earlier config failure, ends in the stored result callback.
 */
#include "services/bridges/TWAdmostBridge.h"

#include "engine/scene/StartupHooks.h"
#include "framework/core/TWUtility.h"
#include "sdk/adjust/AdjustDeviceId.h"
#include "sdk/admost/AdmostSdk.h"
#include "services/bridges/AdmostConfig.h"
#include "services/consent/DataUsageConsentManager.h"

namespace services {

void TWAdmostBridge::Initialize(SetResult setResult) {
    // Kept in a member because the result is reported from later callbacks, long after this method
    // may have returned.
    initResult_ = std::move(setResult);
    auto& consentManager = DataUsageConsentManager::Instance();
    if (!consentManager.Ready()) {
        Logger().Warn("DataUsageConsentManager is required for TWAdmostBridge. Will continue after "
                      "DataUsageConsentManager initialization");
    }
    // The manager's own result is ignored, so the SDK also starts after a failed consent start.
    consentManager.WhenReady([this](framework::InitializationResult) { StartSdk(); });
}

void TWAdmostBridge::StartSdk() {
    const auto config = framework::TWUtility::LoadConfig<AdmostConfig>();
    if (!config) {
        FailWith(framework::FailureReason::InvalidConfig);
        return;
    }
    if (config->AndroidAppId.empty()) {
        Logger().Error("Application ID is invalid!");
        FailWith(framework::FailureReason::InvalidConfig);
        return;
    }

    sdk::AdmostSdk::Configuration record(config->AndroidAppId);
    record.SetUserChild(IsChildApp ? "1" : "0")
        .SetHuaweiApp(config->IsHuaweiApp)
        .SetApiHttps(config->IsApiHttps);
    const auto consent = DataUsageConsentManager::GetConsent(std::string(ADMOST_TEMPLATE_ID));
    // An unknown answer leaves the consent field unset instead of sending "0", which would state a
    // refusal the player never gave.
    if (consent != UserResponse::Unknown) record.SetUserConsent(consent == UserResponse::Yes ? "1" : "0");
    Logger().Info("Admost consent: " + ToString(consent));
    const auto area = DataUsageConsentManager::CurrentArea();
    // The two flags exclude each other, since there is one current area; in any other area both
    // are "0".
    record.SetSubjectToGDPR(area == Area::EuropeEconomicArea ? "1" : "0")
        .SetSubjectToCCPA(area == Area::California ? "1" : "0");

    sdk::AdmostSdk::Start(record, [this](bool success, const std::string& message) {
        OnInitialized(success, message);
    });
}

void TWAdmostBridge::OnInitialized(bool success, const std::string& message) {
    if (!success) {
        Logger().Error("OnInitialized: " + message);
        FailWith(framework::FailureReason::ThirdParty);
        return;
    }
    Logger().Info("OnInitialized");
    // Reported before the device id is requested, so modules waiting for this bridge do not wait
    // for Adjust as well.
    initResult_(framework::InitializationResult::Initialized);
    sdk::AdjustDeviceId::GetAdid([this](const std::string& adid) {
        sdk::AdmostSdk::SetAdjustUserId(adid);
        Logger().Debug("Admost SDK adjust user id: " + adid);
    });
}

void TWAdmostBridge::FailWith(framework::FailureReason reason) {
    // Stored before the callback runs, so the reason is already set when the failure is reported.
    SetFailureReason(reason);
    initResult_(framework::InitializationResult::FailedToInitialize);
}

void TWAdmostBridge::Inject() {
    Instance().Initialize();
}

void TWAdmostBridge::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::AfterFirstScene, "TWAdmostBridge.Inject",
                                   &TWAdmostBridge::Inject);
}

} // namespace services
