#pragma once

#include "services/ads/applovin/units/UnitFullScreenAd.h"

namespace services {

/// One MAX interstitial unit. Only the configured main interstitial unit asks Amazon for a
/// pre-bid, once per unit object.
class UnitInterstitialAd : public UnitFullScreenAd {
public:
    explicit UnitInterstitialAd(const std::string& adUnitId);
};

} // namespace services
