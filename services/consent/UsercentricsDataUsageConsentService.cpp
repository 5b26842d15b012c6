#include "services/consent/UsercentricsDataUsageConsentService.h"

#include "engine/application/Application.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/scene/StartupHooks.h"
#include "engine/time/Time.h"
#include "framework/core/TWUtility.h"
#include "framework/log/Extensions.h"
#include "framework/runtime/Coroutines.h"
#include "framework/runtime/InternetConnectionManager.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace services {

namespace UsercentricsDataUsageConsentServiceText {

std::string AreaName(const std::optional<Area>& area) {
    return area ? EnumName(*area) : "Unknown";
}

std::string OrNull(const std::optional<std::string>& text) {
    return text.value_or("null");
}

} // namespace UsercentricsDataUsageConsentServiceText

namespace text = UsercentricsDataUsageConsentServiceText;
using sdk::Usercentrics;

std::shared_ptr<UsercentricsDataUsageConsentServiceConfig>
UsercentricsDataUsageConsentService::Settings() const {
    if (!_serviceConfig)
        _serviceConfig = framework::TWUtility::LoadConfig<UsercentricsDataUsageConsentServiceConfig>();
    return _serviceConfig;
}

const IDataUsageConsentServiceConfig& UsercentricsDataUsageConsentService::ServiceConfig() const {
    static const UsercentricsDataUsageConsentServiceConfig defaults;
    const auto settings = Settings();
    return settings ? *settings : defaults;
}

void UsercentricsDataUsageConsentService::Fail(framework::FailureReason reason) {
    SetFailureReason(reason);
    _initEvent(framework::InitializationResult::FailedToInitialize);
}

void UsercentricsDataUsageConsentService::Initialize(SetResult setResult) {
    _initEvent = std::move(setResult);
    if (framework::InternetConnectionManager::NetworkReachability() ==
        engine::NetworkReachability::NotReachable) {
        Fail(framework::FailureReason::NoInternet);
        return;
    }
    if (!Settings()) {
        Fail(framework::FailureReason::InvalidConfig);
        return;
    }
    InitializeInternal();
}

void UsercentricsDataUsageConsentService::InitializeInternal() {
    const auto settings = Settings();
    Usercentrics::RulesetID = settings->RulesetID().value_or("");
    Usercentrics::SettingsID = settings->SettingsID().value_or("");
    Usercentrics::options = {{settings->Options.Android.DisableSystemBackButton,
                              settings->Options.Android.StatusBarColor}};
    try {
        Usercentrics::Initialize(
            [this](const Usercentrics::ReadyStatus& status) {
                framework::Coroutines::Extensions::Start(OnReady(status));
            },
            [this](const std::string& message) {
                logger_->Error(message);
                Fail(framework::FailureReason::ThirdParty);
            });
    } catch (const std::exception& error) {
        framework::Utilities::Extensions::Log(error, "Error occurred while initializing Usercentrics");
        Fail(framework::FailureReason::ThirdParty);
    }
}

engine::Routine UsercentricsDataUsageConsentService::OnReady(Usercentrics::ReadyStatus status) {
    shouldCollect_ = status.shouldCollectConsent;
    countryCode_ = status.countryCode;
    regionCode_ = status.regionCode;
    consentRequired_ = status.bannerRequiredAtLocation;
    logger_->DebugFormat("Consent required: {0}", {shouldCollect_});
    logger_->DebugFormat("Consent required in this location: {0}", {consentRequired_});
    logger_->Debug("Country code: " + countryCode_);
    logger_->Debug("Region code: " + regionCode_);
    if (const auto variant = Usercentrics::GetCmpData()) {
        area_ = *variant == Usercentrics::Variant::CCPA  ? Area::California
                : *variant == Usercentrics::Variant::TCF ? Area::EuropeEconomicArea
                                                         : Area::Safe;
    } else {
        logger_->Warn("CMP Data is null");
    }
    logger_->Debug("Current area: " + text::AreaName(area_));

    // The answer may come in a later frame or never; the flag outlives this routine.
    auto obtained = std::make_shared<std::optional<std::string>>();
    Usercentrics::GetTCFData([obtained](const std::string& tcString) { *obtained = tcString; });
    const double limit = Settings()->TcfDataTimeout;
    const double start = engine::Time::RealtimeSinceStartupPrecise();
    while (!*obtained && engine::Time::RealtimeSinceStartupPrecise() - start < limit)
        co_await engine::WaitRealtime(kTcfPollSeconds);
    if (*obtained)
        tcString_ = **obtained;
    else
        logger_->WarnFormat("TCF data did not arrive within {0} seconds. Continuing without a TC "
                            "string",
                            {limit});

    if (auto ac = Usercentrics::GetAdditionalConsentModeData()) acString_ = std::move(ac);
    if (auto usp = Usercentrics::GetUSPData()) uspString_ = std::move(usp);
    if (!shouldCollect_ && consentRequired_) ApplyConsents(status.consents);
    Usercentrics::SubscribeOnConsentUpdated(
        [this](const Usercentrics::ConsentUpdatedEvent& event) { OnConsentUpdated(event); });
    Usercentrics::SubscribeOnConsentMediation(
        [this](const Usercentrics::MediationEvent& event) { OnConsentMediation(event); });
    _initEvent(framework::InitializationResult::Initialized);
}

void UsercentricsDataUsageConsentService::ApplyConsents(
    const std::vector<Usercentrics::ServiceConsent>& consents) {
    std::map<std::string, bool> map;
    for (const auto& consent : consents)
        if (!map.emplace(consent.templateId, consent.status).second)
            logger_->Warn("Consent for " + consent.templateId +
                          " is listed again. Keeping the first entry");
    consentMap_ = std::move(map);
    if (!updated_.Empty()) updated_.Raise();
    if (consents.empty()) {
        logger_->Debug("Consents are empty");
        return;
    }
    logger_->DebugFormat("Consents ({0}):", {static_cast<int>(consents.size())});
    for (const auto& consent : consents) logger_->Debug(consent.ToJson().dump(2));
}

void UsercentricsDataUsageConsentService::OnConsentUpdated(
    const Usercentrics::ConsentUpdatedEvent& event) {
    logger_->Debug("Controller ID: " + event.controllerId);
    logger_->Debug("TC String: " + text::OrNull(event.tcString));
    logger_->Debug("AC String: " + text::OrNull(event.acString));
    logger_->Debug("USP String: " + text::OrNull(event.uspString));
    tcString_ = event.tcString;
    acString_ = event.acString;
    uspString_ = event.uspString;
    ApplyConsents(event.consents);
}

void UsercentricsDataUsageConsentService::OnConsentMediation(
    const Usercentrics::MediationEvent& event) {
    if (event.applied)
        logger_->Debug("Consent mediation event: " +
                       nlohmann::ordered_json({{"applied", *event.applied}}).dump(2));
}

void UsercentricsDataUsageConsentService::ShowBasicConsentForm() {
    logger_->Debug("Showing first layer...");
    Usercentrics::ShowFirstLayer([this] {
        logger_->Debug("First layer closed.");
        basicClosed_.Raise();
    });
}

void UsercentricsDataUsageConsentService::ShowAdvancedConsentForm() {
    logger_->Debug("Showing second layer...");
    const auto settings = Settings();
    const auto& android = settings ? settings->Options.Android : UsercentricsAndroidOptions{};
    const Usercentrics::BannerSettings banner{.disableSystemBackButton =
                                                  android.DisableSystemBackButton,
                                              .statusBarColor = android.StatusBarColor,
                                              .fullScreen = true,
                                              .showCloseButton = true};
    Usercentrics::ShowSecondLayer(banner, [this] {
        logger_->Debug("Second layer closed.");
        advancedClosed_.Raise();
    });
}

void UsercentricsDataUsageConsentService::LogTCFData() {
    Usercentrics::GetTCFData([this](const std::string& tcString) {
        logger_->Debug("TCF Data:");
        logger_->Debug(nlohmann::ordered_json({{"tcString", tcString}}).dump(2));
    });
}

void UsercentricsDataUsageConsentService::LogACData() {
    if (const auto ac = Usercentrics::GetAdditionalConsentModeData()) {
        logger_->Debug("AC Data:");
        logger_->Debug(nlohmann::ordered_json({{"acString", *ac}}).dump(2));
    }
}

void UsercentricsDataUsageConsentService::LogUSPData() {
    if (const auto usp = Usercentrics::GetUSPData()) {
        logger_->Debug("USP Data:");
        logger_->Debug(nlohmann::ordered_json({{"uspString", *usp}}).dump(2));
    }
}

void UsercentricsDataUsageConsentService::RegisterToModule() {
    DataUsageConsentManager::RegisterService(*this);
}

void UsercentricsDataUsageConsentService::RunStartupHook() {
    Service::RunStartupHook();
}

void UsercentricsDataUsageConsentService::RegisterHooks() {
    engine::StartupHooks::Register(engine::StartupPhase::BeforeFirstScene, kLoggerName,
                                   &UsercentricsDataUsageConsentService::RunStartupHook);
}

} // namespace services
