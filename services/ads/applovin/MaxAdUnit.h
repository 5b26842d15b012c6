#pragma once

#include "sdk/applovin/MaxCallbackInfo.h"
#include "services/ads/applovin/MaxAdRecords.h"

#include <memory>
#include <string>
#include <utility>

namespace services {

/// What every MAX ad unit keeps: its load and show flags, the custom data its shows carry and
/// the records of its loads, with the reports that fill the records and raise the ad's events.
/// `Interface` is the ad kind the unit is.
template <class Interface> class MaxAdUnit : public Interface {
public:
    bool IsLoading() const override { return isLoading_; }
    bool IsShowing() const override { return isShowing_; }
    std::shared_ptr<const AdDTO> Data() const override { return records_.Data; }
    std::shared_ptr<const AdRevenueDTO> RevenueData() const override {
        return records_.RevenueData;
    }
    std::shared_ptr<const AdErrorDTO> ErrorData() const override { return records_.ErrorData; }
    /// The custom data every show carries: app version, device model and OS, compact JSON.
    const std::string& CustomData() const { return customData_; }
    /// The custom data, as the view and app-open units hand it to the SDK.
    const std::string& ExtraParameters() const { return customData_; }

protected:
    /// `format` names the records' ad format.
    MaxAdUnit(const char* format, std::string customData)
        : customData_(std::move(customData)), recordFormat_(format) {}

    /// The unit id the records carry.
    virtual std::string RecordedUnitId() const = 0;

    /// Fresh records for a load starting now.
    void StartRecords() { records_.Start(RecordedUnitId(), recordFormat_); }
    /// A report before any load still finds records to fill.
    void EnsureRecords() { records_.Ensure(RecordedUnitId(), recordFormat_); }

    /// The load ended with an ad: `Loaded`, `LoadedStatusChanged`, then the filled record.
    void ReportLoaded(const sdk::MaxAdInfo& info, bool networkPlacement) {
        EnsureRecords();
        isLoading_ = false;
        this->Loaded.Raise();
        this->LoadedStatusChanged.Raise();
        records_.Loaded(info, networkPlacement);
        this->AdDataObtained.Raise(*records_.Data);
    }
    void ReportLoadFailed(const sdk::MaxErrorInfo& error) {
        // Before `FailedToLoad`: its handlers may read `Data()`.
        EnsureRecords();
        isLoading_ = false;
        this->FailedToLoad.Raise();
        ReportError(AdOpError::Load, error);
    }
    /// Full-screen units only.
    void ReportDisplayFailed(const sdk::MaxErrorInfo& error) {
        isShowing_ = false;
        this->FailedToShow.Raise();
        ReportError(AdOpError::Display, error);
    }
    /// A new error record for the failed operation.
    void ReportError(AdOpError operation, const sdk::MaxErrorInfo& error) {
        EnsureRecords();
        records_.Failed(operation, error);
        this->ErrorDataObtained.Raise(*records_.Data, *records_.ErrorData);
    }
    void ReportShown() {
        EnsureRecords();
        isShowing_ = true;
        this->Shown.Raise(*records_.Data);
    }
    void ReportRevenue(double revenue) {
        EnsureRecords();
        records_.RevenueData->SetRevenue(revenue);
        this->RevenueDataObtained.Raise(*records_.Data, *records_.RevenueData);
    }

    const std::string customData_;
    bool isLoading_ = false;
    bool isShowing_ = false;
    MaxAdRecords records_;

private:
    const char* recordFormat_;
};

} // namespace services
