#pragma once

#include "services/ads/IAdPartialScreen.h"
#include "services/ads/dummy/DummyMediationServiceConfig.h"

#include <string>

namespace services {

/// The settings and log lines of one simulated partial-screen format.
struct DummyPartialScreenTraits {
    bool DummyMediationServiceConfig::*loadSuccessfully;
    int DummyMediationServiceConfig::*loadDelay;
    bool DummyMediationServiceConfig::*showSuccessfully;
    std::string loadedLine, loadFailedLine, shownLine, failedToShowLine, hiddenLine,
        destroyedLine;
    std::string format;
    /// The MREC reports not enabled.
    bool enabled = true;
};

/// A simulated banner or MREC: every `Load` restarts the cycle; shows until hidden or destroyed.
class DummyPartialScreenAd : public IAdPartialScreen {
public:
    explicit DummyPartialScreenAd(DummyPartialScreenTraits traits) : traits_(std::move(traits)) {}

    bool Enabled() const override { return traits_.enabled; }
    bool IsLoaded() const override { return isLoaded_; }
    bool IsLoading() const override { return isLoading_; }
    bool IsShowing() const override { return isShowing_; }
    bool IsDestroyed() const override { return isDestroyed_; }
    std::shared_ptr<const AdDTO> Data() const override { return data_; }
    std::shared_ptr<const AdRevenueDTO> RevenueData() const override { return nullptr; }
    std::shared_ptr<const AdErrorDTO> ErrorData() const override { return nullptr; }

    void Initialize() override {}
    void Load() override;
    using IAdPartialScreen::Show;
    void Show(const std::optional<std::string>& adTag) override;
    void Hide() override;
    void Destroy() override;

private:
    /// Drops the pending delayed load, if any.
    void CancelLoad();
    void FinishLoad();

    DummyPartialScreenTraits traits_;
    bool isLoaded_ = false;
    bool isLoading_ = false;
    bool isShowing_ = false;
    bool isDestroyed_ = false;
    std::shared_ptr<AdDTO> data_;
    /// Replaced to cancel the delayed load that holds the previous one weakly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
