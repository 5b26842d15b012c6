#pragma once

#include "engine/routine/Task.h"
#include "engine/text/DateTime.h"
#include "services/analytics/ConversionValue.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/analytics/IAttributionInfo.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

/// Called with each new attribution.
using AttributionChangedDelegate = std::function<void(std::shared_ptr<const IAttributionInfo>)>;

/// The attribution service: revenue, eCPM and purchase events, and the install attribution.
class IAdjustAnalyticsService : public virtual IAnalyticsService {
public:
    virtual void SendAdRevenue(double revenue, const std::string& networkName,
                               const std::string& adUnitId, const std::string& placement,
                               const std::string& sdkSource, const std::string& currency) = 0;
    virtual void SendECPMEvent(const std::string& eventName, double ecpm,
                               const std::string& currency) = 0;
    /// Revenue = price times the purchase revenue factor; waits until the service has started.
    virtual void SendInAppPurchaseRevenueEvent(const std::string& eventName, double price,
                                               const std::string& currency) = 0;
    /// The same with the store's identifiers, sent at once; the purchase date is not sent.
    virtual void SendInAppPurchaseRevenueEvent(
        const std::string& eventName, const std::string& productId,
        const std::string& transactionId, const std::string& purchaseToken, double price,
        const std::string& currency,
        const std::optional<engine::DateTime>& purchaseDate = std::nullopt) = 0;
    virtual void UpdateConversion(const ConversionValue& conversionValue) = 0;
    /// Completes once some attribution has arrived.
    virtual engine::Task<std::shared_ptr<const IAttributionInfo>> GetAttribution() = 0;
    /// Replaces the one attribution callback; null clears it.
    virtual void SetAttributionChangeCallback(AttributionChangedDelegate callback) = 0;
};

} // namespace services
