#pragma once

#include "services/ads/IAdFullScreen.h"
#include "services/ads/applovin/MainThreadRelay.h"
#include "services/ads/applovin/MaxAdUnit.h"

#include <string>

namespace services::applovin {

/// The AppLovin service's one app-open unit, whose id the settings hold (read at every use).
/// Its loads are never blocked and it asks Amazon for nothing. `IsLoaded` asks the SDK every
/// time; the SDK's callbacks run on the main thread.
class AppOpenAd : public MaxAdUnit<IAdFullScreen> {
public:
    AppOpenAd();

    bool Enabled() const override;
    bool IsLoaded() const override;

    /// Subscribes to the SDK's app-open callbacks; each call adds one more set.
    void Initialize() override;
    void Load() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;

private:
    static std::string AdUnitId();
    std::string RecordedUnitId() const override { return AdUnitId(); }
    void HandleLoaded(const sdk::MaxAdInfo& info);
    void HandleLoadFailed(const sdk::MaxErrorInfo& error);
    void HandleDisplayed(const sdk::MaxAdInfo& info);
    void HandleClicked(const sdk::MaxAdInfo& info);
    void HandleRevenuePaid(const sdk::MaxAdInfo& info);
    void HandleHidden(const sdk::MaxAdInfo& info);
    void HandleDisplayFailed(const sdk::MaxErrorInfo& error, const sdk::MaxAdInfo& info);

    MainThreadRelay<AppOpenAd> relay_{*this};
};

} // namespace services::applovin
