#pragma once

#include "sdk/applovin/AmazonVideoAdRequest.h"
#include "services/ads/IAdFullScreen.h"
#include "services/ads/applovin/ApplovinLoadBlock.h"
#include "services/ads/applovin/IApplovinAd.h"
#include "services/ads/applovin/MainThreadRelay.h"
#include "services/ads/applovin/MaxAdUnit.h"
#include "services/ads/applovin/units/UnitFullScreenFormat.h"

#include <functional>
#include <memory>
#include <string>

namespace services {

/// One MAX full-screen ad unit. The SDK's callbacks are shared by every unit of the format:
/// each handler drops those of other units on the delivering thread and runs its work on the
/// main thread. `IsLoaded` asks the SDK every time. The first eligible load asks Amazon for a
/// pre-bid and loads from MAX once Amazon answered, with or without a bid.
class UnitFullScreenAd : public MaxAdUnit<IAdFullScreen>, public IApplovinAd {
public:
    /// Fixed for the object's life: the given id trimmed of surrounding white space.
    const std::string AdUnitId;

    bool Enabled() const override { return !AdUnitId.empty(); }
    bool IsLoaded() const override;
    bool Initialized() const { return initialized_; }
    /// Dollars per impression of the last loaded ad; 0 until the first.
    double Revenue() const { return revenue_; }

    void Initialize() override;
    void Load() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;
    void BlockLoad() override;
    void UnblockLoad() override;

protected:
    UnitFullScreenAd(const UnitFullScreenFormat& format, const std::string& adUnitId);

    /// An SDK callback handler: on the delivering thread it drops the callbacks of other units;
    /// this unit's it hands to `handle` on the main thread, while the unit lives.
    template <class Self, class... Args>
    std::function<void(const std::string&, const Args&...)>
    Deliver(void (Self::*handle)(const Args&...)) {
        return relay_.To(static_cast<void (UnitFullScreenAd::*)(const Args&...)>(handle),
                         AdUnitId);
    }
    /// The value `Closed` carries when the ad is hidden.
    virtual bool ClosedWithReward() { return true; }

private:
    std::string RecordedUnitId() const override { return AdUnitId; }
    void StartLoad();
    void LoadThroughAmazon();
    void Subscribe();
    void HandleLoaded(const sdk::MaxAdInfo& info);
    void HandleLoadFailed(const sdk::MaxErrorInfo& error);
    void HandleDisplayed(const sdk::MaxAdInfo& info);
    void HandleClicked(const sdk::MaxAdInfo& info);
    void HandleRevenuePaid(const sdk::MaxAdInfo& info);
    void HandleHidden(const sdk::MaxAdInfo& info);
    void HandleDisplayFailed(const sdk::MaxErrorInfo& error, const sdk::MaxAdInfo& info);

    const UnitFullScreenFormat& format_;
    ApplovinLoadBlock block_;
    bool initialized_ = false;
    double revenue_ = 0;
    std::unique_ptr<sdk::AmazonVideoAdRequest> amazonRequest_;
    MainThreadRelay<UnitFullScreenAd> relay_{*this};
};

} // namespace services
