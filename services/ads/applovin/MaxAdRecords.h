#pragma once

#include "sdk/applovin/MaxCallbackInfo.h"
#include "services/ads/AdDTO.h"
#include "services/ads/AdErrorDTO.h"
#include "services/ads/AdRevenueDTO.h"

#include <memory>
#include <string>

namespace services {

/// The load, revenue and error records of one MAX ad object, filled from the SDK's reports.
/// Events hand out the records themselves, so a report updates them in place where the SDK
/// reports the same load again.
class MaxAdRecords {
public:
    /// Fresh records for a load of `adUnitId` starting now: the MAX source, the given format.
    void Start(const std::string& adUnitId, const char* format);
    /// A report before any load still finds records to fill.
    void Ensure(const std::string& adUnitId, const char* format);
    /// Fills `Data` from a loaded ad; `networkPlacement` says whether its placement is copied.
    void Loaded(const sdk::MaxAdInfo& info, bool networkPlacement);
    /// A new error record for a failed load or show; the load ends now.
    void Failed(AdOpError operation, const sdk::MaxErrorInfo& error);

    std::shared_ptr<AdDTO> Data;
    std::shared_ptr<AdRevenueDTO> RevenueData;
    std::shared_ptr<AdErrorDTO> ErrorData;
};

} // namespace services
