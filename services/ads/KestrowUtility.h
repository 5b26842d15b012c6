#pragma once

#include "engine/text/DateTime.h"
#include "services/ads/AdAction.h"
#include "services/ads/AdDTO.h"
#include "services/ads/AdErrorDTO.h"
#include "services/ads/AdRevenueDTO.h"

#include <string>
#include <vector>

namespace services {

/// The ad module's reporter: turns paid impressions, loaded-ad records and ad errors into events
/// on the analytics module's Adjust and Firebase services. A destination whose service is not
/// registered is skipped.
class KestrowUtility {
public:
    /// The last paid impression of one ad unit.
    struct RevenueDataContainer {
        AdDTO ad;
        AdRevenueDTO revenue;
        engine::DateTime TimeStamp;
    };

    /// All seven steps for one paid impression, a duplicate included: the duplicate check, the
    /// eCPM events, the Adjust revenue, the Firebase impression, the cumulative-revenue events,
    /// the custom revenue events and the impression-count events.
    static void ProcessAndSendRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue,
                                          const std::vector<int>& ecpmThresholds,
                                          const std::vector<int>& cumulativeRevenueThresholds,
                                          const std::vector<std::string>& customRevenueEvents);
    /// "<format>_loaded" on Firebase.
    static void SendAdData(const AdDTO& ad);
    /// "ad_error_data" on Firebase.
    static void SendAdErrorData(const AdDTO& ad, const AdErrorDTO& error);
    /// "ad_<action>" on Firebase.
    static void SendAdAction(AdAction action, const AdDTO& ad);
    /// The eCPM event steps alone, when the eCPM in dollars reaches `ecpmEventThreshold`.
    static void CheckAndSendEcpmAdjustEvent(const AdRevenueDTO& revenue, int ecpmEventThreshold,
                                            const std::string& eventName);
    static void CheckAndSendEcpmFirebaseEvent(const AdRevenueDTO& revenue, int ecpmEventThreshold,
                                              const std::string& eventName);

private:
    static void ValidateRevenueData(const AdDTO& ad, const AdRevenueDTO& revenue);
    static void ProcessAndSendEcpmEvents(const AdRevenueDTO& revenue,
                                         const std::vector<int>& thresholds);
    static void SendEcpmEventToAdjust(const AdRevenueDTO& revenue, const std::string& name);
    static void SendEcpmEventToFirebase(const AdRevenueDTO& revenue, const std::string& name);
    static void SendRevenueDataToAdjust(const AdDTO& ad, const AdRevenueDTO& revenue);
    static void SendRevenueDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue);
    static void ProcessAndSendCumulativeRevenueEvents(const AdRevenueDTO& revenue,
                                                      const std::vector<int>& thresholds);
    static void SendCustomRevenueDataToFirebase(const AdDTO& ad, const AdRevenueDTO& revenue,
                                                const std::vector<std::string>& events);
    static void ProcessAndSendImpressionCountEvents();
};

} // namespace services
