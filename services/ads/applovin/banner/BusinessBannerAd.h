#pragma once

#include "framework/runtime/TimeoutCallback.h"
#include "services/ads/IAdPartialScreen.h"
#include "services/ads/applovin/ApplovinLoadBlock.h"
#include "services/ads/applovin/IApplovinAd.h"
#include "services/ads/applovin/business/BusinessAd.h"
#include "services/ads/applovin/banner/MultipleBannerAd.h"
#include "services/ads/applovin/banner/UnitBannerAd.h"

#include <optional>
#include <string>
#include <vector>

namespace services {

/// The AppLovin service's banner. Without a fast banner it is the main unit for good. With one,
/// the fast unit is current first; its first load holds back the interstitial, rewarded and MREC
/// loads until it is shown or "FastBannerTimeout" passes, then the multiple banner over the fast
/// and main units takes over. `Clicked` is never passed on.
class BusinessBannerAd : public BusinessAd<IAdPartialScreen>, public IApplovinAd {
public:
    static constexpr const char* FastBannerTimeoutContext = "FastBannerTimeout";

    BusinessBannerAd();
    ~BusinessBannerAd() override;

    bool IsDestroyed() const override { return current_->IsDestroyed(); }

    void Initialize() override;
    void Load() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;
    void Hide() override;
    void Destroy() override;
    void Dispose();
    void BlockLoad() override;
    void UnblockLoad() override;

    const IAdPartialScreen& Current() const { return *current_; }
    UnitBannerAd& FastBanner() const { return *fastBanner_; }
    UnitBannerAd& DefaultBanner() const { return *defaultBanner_; }
    MultipleBannerAd& MultiBanner() { return multiBanner_; }

private:
    void RegisterEvents(IAdPartialScreen& banner);
    void UnregisterEvents(IAdPartialScreen& banner);
    /// The service's other formats that can be held back.
    static std::vector<IApplovinAd*> OtherFormats();
    framework::TimeoutCallback TimeoutListener();
    /// Cleared when the object goes: a time-out listener outliving it does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    void OnFastBannerTimeout();
    void OnContinueAfterFastBanner();
    void SwitchToMultiBanner();
    void ContinueWithDefaultBanner();
    void MultiBannerOnLoadedAfterFastBanner();
    void DefaultBannerOnLoadedAfterFastBanner();
    /// "(fast: True, multi: False, default: False)" for the current banner.
    std::string Which() const;

    std::optional<std::string> adTag_;
    ApplovinLoadBlock block_;
    IAdPartialScreen* adObjectBeforeMultiBannerIsSetAsCurrent_ = nullptr;
    std::shared_ptr<UnitBannerAd> defaultBanner_;
    std::shared_ptr<UnitBannerAd> fastBanner_;
    MultipleBannerAd multiBanner_;
    /// The fast phase starts at the first fast load and its continuation runs once.
    bool fastPhaseStarted_ = false;
    bool continued_ = false;
    /// The forwarding subscriptions, by banner.
    std::map<IAdPartialScreen*, std::vector<engine::ScopedSubscription>> forwarding_;
    engine::ScopedSubscription fastShown_;
    engine::ScopedSubscription afterFastLoaded_;
};

} // namespace services
