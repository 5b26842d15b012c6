#pragma once

#include "framework/clock/DateTimeUtility.h"
#include "services/ads/IAdPartialScreen.h"
#include "services/ads/applovin/ApplovinLoadBlock.h"
#include "services/ads/applovin/IApplovinAd.h"
#include "services/ads/applovin/MaxAdUnit.h"

#include <string>
#include <utility>

namespace services {

/// A MAX view unit (banner or MREC): its loaded and destroyed flags and its load block, kept
/// by the unit and set before the events that report them. The unit makes the SDK calls.
class MaxViewAdUnit : public MaxAdUnit<IAdPartialScreen>, public IApplovinAd {
public:
    bool IsLoaded() const override { return isLoaded_; }
    bool IsDestroyed() const override { return isDestroyed_; }
    void BlockLoad() override { block_.Block(); }
    void UnblockLoad() override {
        if (block_.Unblock()) Load();
    }

protected:
    MaxViewAdUnit(const char* format, std::string customData)
        : MaxAdUnit(format, std::move(customData)) {}

    /// False when the load waits for the unblock, or the view is loaded or loading.
    bool MayLoad() {
        if (block_.Defer()) return false;
        return !isLoaded_ && !isLoading_;
    }
    /// A new view is loading: `LoadedStatusChanged`.
    void ReportLoading() {
        isLoading_ = true;
        isShowing_ = false;
        isDestroyed_ = false;
        this->LoadedStatusChanged.Raise();
    }
    /// The view has an ad. It refreshes later on the same record, loading from now.
    void ReportViewLoaded(const sdk::MaxAdInfo& info) {
        isLoaded_ = true;
        ReportLoaded(info, true);
        records_.Data->StartLoadingTime = framework::DateTimeUtility::UtcNow();
    }
    void ReportViewLoadFailed(const sdk::MaxErrorInfo& error) {
        isLoaded_ = false;
        ReportLoadFailed(error);
    }
    void ReportHidden() {
        isShowing_ = false;
        this->Hidden.Raise();
    }
    void ReportDestroyed() {
        isShowing_ = false;
        isLoaded_ = false;
        isLoading_ = false;
        isDestroyed_ = true;
        this->Destroyed.Raise();
    }

private:
    ApplovinLoadBlock block_;
    bool isLoaded_ = false;
    bool isDestroyed_ = true;
};

} // namespace services
