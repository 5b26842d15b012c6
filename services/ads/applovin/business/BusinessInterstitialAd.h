#pragma once

#include "services/ads/applovin/business/BusinessFullScreenAd.h"

#include <memory>

namespace services {

/// The AppLovin service's interstitial: the multi-unit interstitial when the settings use the
/// fast interstitial unit, else one unit for the main id.
class BusinessInterstitialAd : public BusinessFullScreenAd {
public:
    BusinessInterstitialAd();

private:
    std::unique_ptr<IAdFullScreen> chosen_;
};

} // namespace services
