#pragma once

#include "services/ads/IAdFullScreen.h"
#include "services/ads/dummy/DummyMediationServiceConfig.h"

#include <string>

namespace services {

/// The settings and log lines of one simulated full-screen format.
struct DummyFullScreenTraits {
    bool DummyMediationServiceConfig::*loadSuccessfully;
    int DummyMediationServiceConfig::*loadDelay;
    bool DummyMediationServiceConfig::*showSuccessfully;
    /// The rewarded video's switch; none: always watched.
    bool DummyMediationServiceConfig::*giveReward = nullptr;
    std::string loadedLine, loadFailedLine, shownLine, closedLine, failedToShowLine;
    /// The `Format` of the records it makes.
    std::string format;
};

/// A simulated interstitial, rewarded video or app open: loads after the format's delay and
/// shows at once, raising `Shown` then `Closed` inside `Show`. Each load makes a new record.
class DummyFullScreenAd : public IAdFullScreen {
public:
    explicit DummyFullScreenAd(DummyFullScreenTraits traits) : traits_(std::move(traits)) {}

    bool Enabled() const override { return true; }
    bool IsLoaded() const override { return isLoaded_; }
    bool IsLoading() const override { return isLoading_; }
    bool IsShowing() const override { return false; }
    std::shared_ptr<const AdDTO> Data() const override { return data_; }
    std::shared_ptr<const AdRevenueDTO> RevenueData() const override { return nullptr; }
    std::shared_ptr<const AdErrorDTO> ErrorData() const override { return nullptr; }

    void Initialize() override {}
    void Load() override;
    using IAdFullScreen::Show;
    void Show(const std::optional<std::string>& adTag) override;

private:
    void FinishLoad();

    DummyFullScreenTraits traits_;
    bool isLoaded_ = false;
    bool isLoading_ = false;
    std::shared_ptr<AdDTO> data_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace services
