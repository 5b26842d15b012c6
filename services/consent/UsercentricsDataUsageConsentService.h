#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Service.h"
#include "sdk/usercentrics/Usercentrics.h"
#include "services/consent/DataUsageConsentManager.h"
#include "services/consent/IDataUsageConsentService.h"
#include "services/consent/UsercentricsDataUsageConsentServiceConfig.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Routine;
}

namespace services {

/// The consent module's consent-management platform over the Usercentrics SDK: starts it with
/// the current platform's settings and ruleset, shows its two layers, and turns its consent
/// data into the consent map and the TC and AC strings the module answers from.
///
/// Choices already made are applied during the start only where consent is required and the
/// platform does not ask to collect again. The start waits for the platform's TCF data at most
/// `TcfDataTimeout` seconds, then goes on without a TC string.
class UsercentricsDataUsageConsentService
    : public framework::Service<UsercentricsDataUsageConsentService, DataUsageConsentManager,
                                DataUsageConsentConfig, DataUsageConsentDebugger>,
      public IDataUsageConsentService {
public:
    static constexpr const char* kLoggerName = "DUCM - Usercentrics";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    /// Seconds of real time between two looks for the TCF data.
    static constexpr double kTcfPollSeconds = 0.167;

    using Service::Initialize;

    bool Ready() const override { return InitializationLifecycle::Ready(); }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        InitializationLifecycle::WhenReady(std::move(callback));
    }
    const IDataUsageConsentServiceConfig& ServiceConfig() const override;
    bool IsConsentRequiredInThisLocation() const override { return consentRequired_; }
    bool ShouldCollectConsent() const override { return shouldCollect_; }
    framework::ConcurrentEvent<>& BasicConsentFormClosed() override { return basicClosed_; }
    framework::ConcurrentEvent<>& AdvancedConsentFormClosed() override { return advancedClosed_; }
    framework::ConcurrentEvent<>& ConsentUpdated() override { return updated_; }
    std::optional<Area> CurrentArea() const override { return area_; }
    std::optional<std::map<std::string, bool>> ConsentMap() const override { return consentMap_; }
    std::string TCString() const override { return tcString_.value_or(""); }
    std::string ACString() const override { return acString_.value_or(""); }
    std::optional<std::string> USPString() const { return uspString_; }
    std::string CountryCode() const override { return countryCode_; }
    std::string RegionCode() const override { return regionCode_; }
    void Initialize() override { InitializationLifecycle::Initialize(); }
    void ShowBasicConsentForm() override;
    void ShowAdvancedConsentForm() override;
    void LogTCFData() override;
    void LogACData() override;
    void LogUSPData();

    const framework::ILog& Logger() const override { return *logger_; }

    /// The start-up hook before the first scene: registers with the consent module.
    static void RunStartupHook();
    static void RegisterHooks();

protected:
    void Initialize(SetResult setResult) override;
    void RegisterToModule() override;

private:
    friend class framework::Singleton<UsercentricsDataUsageConsentService>;
    UsercentricsDataUsageConsentService() = default;

    std::shared_ptr<UsercentricsDataUsageConsentServiceConfig> Settings() const;
    void InitializeInternal();
    void Fail(framework::FailureReason reason);
    engine::Routine OnReady(sdk::Usercentrics::ReadyStatus status);
    void ApplyConsents(const std::vector<sdk::Usercentrics::ServiceConsent>& consents);
    void OnConsentUpdated(const sdk::Usercentrics::ConsentUpdatedEvent& event);
    void OnConsentMediation(const sdk::Usercentrics::MediationEvent& event);

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    SetResult _initEvent;
    mutable std::shared_ptr<UsercentricsDataUsageConsentServiceConfig> _serviceConfig;
    std::map<std::string, bool> consentMap_;
    std::optional<std::string> tcString_;
    std::optional<std::string> acString_;
    std::optional<std::string> uspString_;
    bool consentRequired_ = false;
    bool shouldCollect_ = false;
    std::optional<Area> area_;
    std::string countryCode_;
    std::string regionCode_;
    framework::ConcurrentEvent<> basicClosed_;
    framework::ConcurrentEvent<> advancedClosed_;
    framework::ConcurrentEvent<> updated_;
};

} // namespace services
