#pragma once

#include "services/ads/applovin/business/BusinessFullScreenAd.h"
#include "services/ads/applovin/multi/MultiRewardedVideoAd.h"
#include "services/ads/applovin/units/UnitRewardedVideoAd.h"

namespace services {

/// The AppLovin service's rewarded ad. It builds both candidates, the multi-unit rewarded ad and
/// one unit for the main id, and fronts the multi-unit one when the settings use the fast
/// rewarded unit; the other stays inert.
class BusinessRewardedVideoAd : public BusinessFullScreenAd {
public:
    BusinessRewardedVideoAd();

    const MultiRewardedVideoAd& MultiAd() const { return multiAd_; }
    const UnitRewardedVideoAd& DefaultAd() const { return defaultAd_; }

protected:
    std::string Describe() const override;

private:
    MultiRewardedVideoAd multiAd_;
    UnitRewardedVideoAd defaultAd_;
    bool useMulti_;
};

} // namespace services
