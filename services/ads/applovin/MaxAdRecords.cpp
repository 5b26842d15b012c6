/*
 * Keeps the load, revenue and error records of one ad object through a load. `Start` creates all
 * three, while `Loaded` and `Failed` write through `Data` without a null test, so `Start` or
 * `Ensure` must have run before them.
 */
#include "services/ads/applovin/MaxAdRecords.h"

#include "framework/clock/DateTimeUtility.h"
#include "sdk/applovin/MaxSdk.h"

namespace services {

void MaxAdRecords::Start(const std::string& adUnitId, const char* format) {
    // New objects, not cleared ones: whoever still holds a record of the previous load keeps its
    // values.
    Data = std::make_shared<AdDTO>();
    Data->Id = adUnitId;
    Data->Format = format;
    Data->StartLoadingTime = framework::DateTimeUtility::UtcNow();
    Data->MediationSource = "AppLovin";
    ErrorData = std::make_shared<AdErrorDTO>();
    RevenueData = std::make_shared<AdRevenueDTO>();
}

void MaxAdRecords::Ensure(const std::string& adUnitId, const char* format) {
    if (!Data) Start(adUnitId, format);
}

void MaxAdRecords::Loaded(const sdk::MaxAdInfo& info, bool networkPlacement) {
    Data->EndLoadingTime = framework::DateTimeUtility::UtcNow();
    Data->Tag = info.Placement;
    // The SDK's id and format replace those that `Start` filled in.
    Data->Id = info.AdUnitIdentifier;
    Data->Format = info.AdFormat;
    Data->Source = info.NetworkName;
    Data->Country = sdk::MaxSdk::CountryCode();
    Data->CreativeId = info.CreativeIdentifier;
    Data->WaterfallLatency = info.WaterfallInfo.LatencyMillis;
    if (networkPlacement) Data->NetworkPlacement = info.NetworkPlacement;
    Data->SetEcpm(info.Revenue);
}

void MaxAdRecords::Failed(AdOpError operation, const sdk::MaxErrorInfo& error) {
    // Only the error record is replaced; `Data` stays the same object and just gets its end time.
    ErrorData = std::make_shared<AdErrorDTO>();
    ErrorData->OpType = operation;
    ErrorData->Reason = std::to_string(error.Code);
    Data->EndLoadingTime = framework::DateTimeUtility::UtcNow();
}

} // namespace services
