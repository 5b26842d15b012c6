/*
 * Simulates a full-screen ad whose outcomes come from the settings its traits point at. Load
 * starts a delayed DummyLoad that ends in FinishLoad, and Show raises its events before it
 * returns.
 */
#include "services/ads/dummy/DummyFullScreenAd.h"

#include "sdk/SdkTrace.h"
#include "services/ads/dummy/DummyLoad.h"
#include "services/ads/dummy/DummyMediationService.h"

namespace services {

void DummyFullScreenAd::Load() {
    sdk::SdkTrace::Record("DummyMediationService", "Load", {traits_.format});
    // A load in progress or an unused loaded ad makes this call a no-op, yet the trace above has
    // already recorded it.
    if (isLoaded_ || isLoading_) return;
    if (DummyLoad::Offline()) {
        isLoading_ = false;
        FailedToLoad.Raise();
        return;
    }
    isLoading_ = true;
    data_ = DummyLoad::Start(traits_.format,
                             DummyMediationService::Settings().get()->*traits_.loadDelay, alive_,
                             [this] { FinishLoad(); });
}

void DummyFullScreenAd::FinishLoad() {
    isLoading_ = false;
    const bool succeeded = DummyMediationService::Settings().get()->*traits_.loadSuccessfully;
    DummyLoad::Finish(*this, *data_, succeeded, isLoaded_, traits_.loadedLine,
                      traits_.loadFailedLine);
}

void DummyFullScreenAd::Show(const std::optional<std::string>& placement) {
    sdk::SdkTrace::Record("DummyMediationService", "Show",
                          {traits_.format, placement.value_or("")});
    const auto& log = DummyMediationService::Instance().Logger();
    const auto settings = DummyMediationService::Settings();
    // Cleared before any event and for both outcomes, so a Closed or FailedToShow handler can call
    // Load at once without being stopped by its guard.
    isLoaded_ = false;
    if (settings.get()->*traits_.showSuccessfully) {
        log.Info(traits_.shownLine);
        // The local pointer keeps the record alive while handlers run, even if one starts a Load
        // that replaces data_.
        const auto shown = data_ ? data_ : std::make_shared<AdDTO>();
        Shown.Raise(*shown);
        log.Info(traits_.closedLine);
        Closed.Raise(traits_.giveReward ? settings.get()->*traits_.giveReward : true);
    } else {
        log.Error(traits_.failedToShowLine);
        FailedToShow.Raise();
    }
    LoadedStatusChanged.Raise();
}

} // namespace services
