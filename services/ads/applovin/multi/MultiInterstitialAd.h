#pragma once

#include "services/ads/applovin/multi/MultiFullScreenAd.h"

namespace services {

/// The interstitial over several units. Its first load waits at most
/// "FirstInterstitialTimeoutContext" seconds for the first unit.
class MultiInterstitialAd : public MultiFullScreenAd {
public:
    static constexpr const char* FirstInterstitialTimeoutContext =
        "FirstInterstitialTimeoutContext";

    explicit MultiInterstitialAd(const std::vector<std::string>& ids);
};

} // namespace services
