#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "services/analytics/IAdmostAnalyticsService.h"
#include "services/analytics/PellmorService.h"

#include <functional>
#include <memory>
#include <string>

namespace framework {
class InitializationLifecycle;
}

namespace services {

/// The analytics module's Admost service: ready once the Admost bridge has started the Admost
/// SDK (or failed after the shared start-up window), it passes purchase receipts and AdMob
/// mediation revenue to Admost. It sends no custom events.
class AdmostAnalyticsService
    : public PellmorService<AdmostAnalyticsService, IAdmostAnalyticsService> {
public:
    static constexpr const char* kLoggerName = "Pellmor-Admost";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};

    using PellmorService::Initialize;

    /// The service's start waits for `bridge` (the Admost bridge), which lives for the process.
    void UseBridge(framework::InitializationLifecycle& bridge) { bridge_ = &bridge; }
    /// `UseBridge`, then the start-up hook that registers the service with the analytics module.
    static void RegisterHooks(framework::InitializationLifecycle& bridge);

    /// Waits until the service has started; a blank receipt is refused.
    void SendIapEvent(const AdmostIapEventArgs& args) override;
    /// At once; an unknown format (names are case-sensitive) is refused. "MREC" is reported as a
    /// banner.
    void TrackAdmobRevenue(const std::string& adFormat, double revenue,
                           const std::string& placementId, const std::string& adUnitId) override;
    /// Only warns, once the service has started.
    void SendCustom(const std::string& eventName,
                    const std::optional<AnalyticsParameters>& parameters = std::nullopt) override;

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<AdmostAnalyticsService>;
    AdmostAnalyticsService() = default;

    /// Runs `action` once the bridge's state is (or becomes) `Initialized`.
    void WhenBridgeInitialized(std::function<void()> action);
    framework::TimeoutCallback TimeoutListener();

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    framework::InitializationLifecycle* bridge_ = nullptr;
    SetResult _resultCallback;
};

} // namespace services
