#pragma once

#include "services/ads/applovin/MainThreadRelay.h"
#include "services/ads/applovin/MaxViewAdUnit.h"

#include <string>

namespace services::applovin {

/// The AppLovin service's one MREC unit, whose id the settings hold (read at every use). It
/// keeps its own flags, set before the events that report them; the SDK's callbacks run on the
/// main thread. A load creates the SDK's view, centred.
class MrecAd : public MaxViewAdUnit {
public:
    MrecAd();

    bool Enabled() const override;

    /// Subscribes to the SDK's MREC callbacks; each call adds one more set.
    void Initialize() override;
    void Load() override;
    /// Shows the view and raises `Shown` at once.
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;
    void Hide() override;
    void Destroy() override;

private:
    static std::string AdUnitId();
    std::string RecordedUnitId() const override { return AdUnitId(); }
    void HandleLoaded(const sdk::MaxAdInfo& info);
    void HandleLoadFailed(const sdk::MaxErrorInfo& error);
    void HandleClicked(const sdk::MaxAdInfo& info);
    void HandleRevenuePaid(const sdk::MaxAdInfo& info);
    void HandleExpanded(const sdk::MaxAdInfo& info);
    void HandleCollapsed(const sdk::MaxAdInfo& info);

    MainThreadRelay<MrecAd> relay_{*this};
};

} // namespace services::applovin
