/*
 * Simulates a banner or MREC that stays up until it is hidden, destroyed or loaded again. Load and
 * Destroy cancel any pending load by replacing the alive_ token.
 */
#include "services/ads/dummy/DummyPartialScreenAd.h"

#include "sdk/SdkTrace.h"
#include "services/ads/dummy/DummyLoad.h"
#include "services/ads/dummy/DummyMediationService.h"

namespace services {

void DummyPartialScreenAd::Load() {
    sdk::SdkTrace::Record("DummyMediationService", "Load", {traits_.format});
    // With a delay of 3, a Load at second 0 and another at second 2 give one result, at second 5:
    // the first timer finds its token gone.
    CancelLoad();
    isLoaded_ = false;
    isLoading_ = true;
    isShowing_ = false;
    // A destroyed ad becomes usable again through Load, the only place that clears this flag.
    isDestroyed_ = false;
    LoadedStatusChanged.Raise();
    if (DummyLoad::Offline()) {
        isLoading_ = false;
        LoadedStatusChanged.Raise();
        FailedToLoad.Raise();
        return;
    }
    data_ = DummyLoad::Start(traits_.format,
                             DummyMediationService::Settings().get()->*traits_.loadDelay, alive_,
                             [this] { FinishLoad(); });
}

void DummyPartialScreenAd::CancelLoad() { alive_ = std::make_shared<bool>(true); }

void DummyPartialScreenAd::FinishLoad() {
    isLoaded_ = false;
    isLoading_ = false;
    const bool succeeded = DummyMediationService::Settings().get()->*traits_.loadSuccessfully;
    DummyLoad::Finish(*this, *data_, succeeded, isLoaded_, traits_.loadedLine,
                      traits_.loadFailedLine);
}

void DummyPartialScreenAd::Show(const std::optional<std::string>& placement) {
    sdk::SdkTrace::Record("DummyMediationService", "Show",
                          {traits_.format, placement.value_or("")});
    const auto& log = DummyMediationService::Instance().Logger();
    if (!(DummyMediationService::Settings().get()->*traits_.showSuccessfully)) {
        log.Error(traits_.failedToShowLine);
        // A failed show only logs: no event is raised and isShowing_ keeps its previous value.
        return;
    }
    log.Info(traits_.shownLine);
    isShowing_ = true;
    Shown.Raise(data_ ? *data_ : AdDTO{});
}

void DummyPartialScreenAd::Hide() {
    // Hiding an ad that is not showing raises nothing. The loaded state is untouched by Hide.
    if (!isShowing_) return;
    DummyMediationService::Instance().Logger().Info(traits_.hiddenLine);
    isShowing_ = false;
    Hidden.Raise();
}

void DummyPartialScreenAd::Destroy() {
    DummyMediationService::Instance().Logger().Info(traits_.destroyedLine);
    // Without this a load still waiting would finish later and mark the destroyed ad as loaded.
    CancelLoad();
    isLoaded_ = isLoading_ = isShowing_ = false;
    isDestroyed_ = true;
    Destroyed.Raise();
}

} // namespace services
