#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "sdk/adjust/AdjustAttribution.h"
#include "sdk/adjust/AdjustTrackingResults.h"
#include "services/analytics/AdjustAnalyticsServiceConfig.h"
#include "services/analytics/IAdjustAnalyticsService.h"
#include "services/analytics/PellmorService.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace services {

/// The analytics module's attribution service over the Adjust SDK: starts it from its settings,
/// keeps its consents in line with the consent module, follows the network and the app's pause,
/// sends revenue and custom events, and keeps the attribution Adjust reports.
///
/// Sends wait until the service has started (except the purchase form with the store's
/// identifiers); after a failed start they never run. The attribution may arrive on any thread:
/// only the record's store and the caller's callback run there, the rest on the main thread.
class AdjustAnalyticsService
    : public PellmorService<AdjustAnalyticsService, IAdjustAnalyticsService> {
public:
    static constexpr const char* kLoggerName = "Pellmor-Adjust";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    static constexpr const char* ADJUST_TEMPLATE_ID = "Jy6PlrM3";
    static constexpr int GOOGLE_ADVERSTING_PLATFORM_VENDOR_ID = 755;
    static inline const std::vector<int> GOOGLE_AD_STORAGE_PURPOSE_IDS{1};
    static inline const std::vector<int> GOOGLE_AD_USER_DATA_PURPOSE_IDS{1, 7};
    static inline const std::vector<int> GOOGLE_AD_PERSONALIZATION_PURPOSE_IDS{3, 4};
    static inline const std::vector<int> GOOGLE_ANALYTICS_STORAGE_PURPOSE_IDS{9, 10};
    /// Preferences that mirror the last attribution's tracker.
    static constexpr const char* kTrackerNameKey = "__trackerName__";
    static constexpr const char* kTrackerTokenKey = "__trackerToken__";
    /// Seconds between two looks of `GetAttribution`.
    static constexpr double kAttributionPollSeconds = 0.1;

    using PellmorService::Initialize;

    /// The settings, or none while "Config/AdjustAnalyticsServiceConfig" is missing.
    static std::shared_ptr<AdjustAnalyticsServiceConfig> ServiceConfig();

    void SendCustom(const std::string& eventName,
                    const std::optional<AnalyticsParameters>& parameters = std::nullopt) override;

    void SendAdRevenue(double revenue, const std::string& networkName, const std::string& adUnitId,
                       const std::string& placement, const std::string& sdkSource,
                       const std::string& currency) override;
    void SendECPMEvent(const std::string& eventName, double ecpm,
                       const std::string& currency) override;
    void SendInAppPurchaseRevenueEvent(const std::string& eventName, double price,
                                       const std::string& currency) override;
    void SendInAppPurchaseRevenueEvent(
        const std::string& eventName, const std::string& productId,
        const std::string& transactionId, const std::string& purchaseToken, double price,
        const std::string& currency,
        const std::optional<engine::DateTime>& purchaseDate = std::nullopt) override;
    /// The three-value form with the transaction id always set; waits like it.
    void SendInAppPurchaseRevenueEvent(const std::string& eventName,
                                       const std::string& transactionId, double price,
                                       const std::string& currency);
    /// Nothing is sent on this platform.
    void UpdateConversion(const ConversionValue& conversionValue) override;
    engine::Task<std::shared_ptr<const IAttributionInfo>> GetAttribution() override;
    void SetAttributionChangeCallback(AttributionChangedDelegate callback) override;

    const framework::ILog& Logger() const override { return *logger_; }

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<AdjustAnalyticsService>;
    AdjustAnalyticsService() = default;

    /// Price times the settings' factor, the 32-bit factor widened as it is.
    static double PurchaseRevenue(double price);
    void TrackPurchase(const std::string& eventName,
                       const std::optional<std::string>& transactionId, double price,
                       const std::string& currency);
    void StartSdk();
    /// Hands the notification module's device token to Adjust once that module has started.
    void SendPushToken();
    void ApplyConsents();
    void ApplyGoogleConsent();
    void ApplyPartnerConsents();
    void FollowPauseAndNetwork();
    void MirrorTrackerToFirebase();
    void OnAttributionChanged(const sdk::AdjustAttribution& attribution);
    void OnDeferredDeeplink(const std::string& link);
    void OnEventTracked(const sdk::AdjustEventSuccess& result);
    void OnEventFailed(const sdk::AdjustEventFailure& result);
    void OnSessionTracked(const sdk::AdjustSessionSuccess& result);
    void OnSessionFailed(const sdk::AdjustSessionFailure& result);
    void StoreAttribution(std::shared_ptr<const IAttributionInfo> attribution);
    std::shared_ptr<const IAttributionInfo> StoredAttribution() const;

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    /// Guards the attribution and its callback, which the SDK's thread reads.
    mutable std::mutex attributionMutex_;
    std::shared_ptr<const IAttributionInfo> _attributionInfo;
    AttributionChangedDelegate _attributionChangedDelegate;
};

} // namespace services
