#pragma once

#include "sdk/applovin/AmazonBannerAdRequest.h"
#include "services/ads/applovin/MainThreadRelay.h"
#include "services/ads/applovin/MaxViewAdUnit.h"

#include <cstdint>
#include <memory>
#include <string>

namespace services {

/// One MAX banner unit; there is one object per (trimmed) unit id in the process, made by
/// `New`. A load creates the SDK's banner, laid out by the settings' placement and offset; the
/// main unit first asks Amazon for a pre-bid at every load. The unit keeps its own flags, set
/// before the events that report them, and narrows AdMob banners when it shows them.
class UnitBannerAd : public MaxViewAdUnit {
public:
    /// The unit of the id trimmed of surrounding blanks, made on first use. Holders share it
    /// with the registry.
    static std::shared_ptr<UnitBannerAd> New(const std::string& bannerAdUnitId);

    const std::string BannerUnitId;

    bool Enabled() const override { return !BannerUnitId.empty(); }
    bool Initialized() const { return initialized_; }
    /// Dollars per impression of the last loaded ad; 0 until the first.
    double Revenue() const { return revenue_; }

    void Initialize() override;
    void Load() override;
    void Show(const std::optional<std::string>& adTag) override;
    using IAd::Show;
    void Hide() override;
    void Destroy() override;
    /// Hides, destroys and stops following the SDK's callbacks for good.
    void Dispose();

    /// The banner's width in density-independent pixels for an ad of `networkName` on a safe
    /// area `dpScreenWidth` wide: AdMob's banners take at least 320 (780 from 780 on) and at
    /// least 95 % of the width; others take the whole width.
    static float WidthForNetwork(const std::string& networkName, float dpScreenWidth);
    /// The y of a banner created with a vertical offset, in density-independent pixels.
    static float OffsetBannerY(int placement, float offsetPixels, float density,
                               float safeAreaHeight, float adaptiveHeight);

private:
    explicit UnitBannerAd(const std::string& bannerAdUnitId);
    std::string RecordedUnitId() const override { return BannerUnitId; }

    void LoadAmazonBanner();
    void OnAmazonAnswered(const std::uint64_t& request);
    /// Drops the pending bid, whose answer then creates no banner.
    void ReleaseAmazonRequest();
    void LoadBannerInternal();
    void AdjustBannerSizeForNetwork();
    void HandleLoaded(const sdk::MaxAdInfo& info);
    void HandleLoadFailed(const sdk::MaxErrorInfo& error);
    void HandleClicked(const sdk::MaxAdInfo& info);
    void HandleRevenuePaid(const sdk::MaxAdInfo& info);
    void HandleExpanded(const sdk::MaxAdInfo& info);
    void HandleCollapsed(const sdk::MaxAdInfo& info);

    std::string networkName_;
    float dpScreenWidth_ = 0;
    std::unique_ptr<sdk::AmazonBannerAdRequest> amazonRequest_;
    /// Counts released requests; an answer carries the count of its own request.
    std::uint64_t amazonRequestNumber_ = 0;
    bool initialized_ = false;
    double revenue_ = 0;
    /// Replaced by `Dispose`, which leaves the SDK's handlers with nothing to reach.
    std::unique_ptr<MainThreadRelay<UnitBannerAd>> relay_;
};

} // namespace services
