#pragma once

#include "services/ads/CappedFullScreenAd.h"

namespace services {

/// `Kestrow::Interstitial()`: gates on the module and no-ads, refuses shows while capped, and
/// hides a showing banner while it covers the screen.
class InterstitialAd : public CappedFullScreenAd {
public:
    InterstitialAd();

    using CappedFullScreenAd::Show;
    void Show(const std::optional<std::string>& adTag) override;

protected:
    IAdFullScreen* ServiceAd() const override;
    void OnServiceShown(const AdDTO& ad) override;
};

} // namespace services
