#pragma once

#include "services/analytics/AdmostIapEventArgs.h"
#include "services/analytics/IAnalyticsService.h"

#include <string>

namespace services {

/// Admost's purchase and mediation revenue tracking; it sends no custom events.
class IAdmostAnalyticsService : public virtual IAnalyticsService {
public:
    virtual void SendIapEvent(const AdmostIapEventArgs& args) = 0;
    /// `adFormat` is one of "BANNER", "INTER", "REWARDED", "MREC", "APPOPEN", "LEADER".
    virtual void TrackAdmobRevenue(const std::string& adFormat, double revenue,
                                   const std::string& placementId, const std::string& adUnitId) = 0;
};

} // namespace services
