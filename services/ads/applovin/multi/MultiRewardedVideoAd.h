#pragma once

#include "services/ads/applovin/multi/MultiFullScreenAd.h"

namespace services {

/// The rewarded ad over several units. Its first load waits at most
/// "FirstRewardedVideoTimeoutContext" seconds for the first unit; `Closed` carries the showing
/// unit's watched flag.
class MultiRewardedVideoAd : public MultiFullScreenAd {
public:
    static constexpr const char* FirstRewardedVideoTimeoutContext =
        "FirstRewardedVideoTimeoutContext";

    explicit MultiRewardedVideoAd(const std::vector<std::string>& ids);

    /// The selected unit's text form; empty without units.
    std::string ToString() const;
};

} // namespace services
