/*
 * Builds both rewarded candidates from the service settings and fronts one of them, so that the
 * base class sends its calls there and logs that object's text form.
 */
#include "services/ads/applovin/business/BusinessRewardedVideoAd.h"

#include "services/ads/applovin/ApplovinServiceAccess.h"

namespace services {

namespace business_rewarded_video_ad {

const BusinessFullScreenTexts& Texts() {
    // The null entries are loadBlocked, failedToLoad and loaded. The two adjacent literals join
    // into the one block text; a comma between them would give ten values for nine fields.
    static const BusinessFullScreenTexts texts{
        "[REWARDEDBUSINESS] Init request for ad {0}",
        nullptr,
        "[REWARDEDBUSINESS] Load request for ad {0}",
        "[REWARDEDBUSINESS] Show request for ad {0}",
        "[REWARDEDBUSINESS] Loading is blocked! Any load request will be carried out when "
        "unblocked",
        "[REWARDEDBUSINESS] Loading is no longer blocked!",
        "[REWARDEDBUSINESS] Load was requested while blocked, load now...",
        nullptr,
        nullptr,
    };
    return texts;
}

} // namespace business_rewarded_video_ad

BusinessRewardedVideoAd::BusinessRewardedVideoAd()
    : BusinessFullScreenAd(business_rewarded_video_ad::Texts()),
      multiAd_(ApplovinServiceAccess::ServiceConfig()->RewardedVideoAdUnitIds()),
      defaultAd_(ApplovinServiceAccess::ServiceConfig()->RewardedVideoID()),
      useMulti_(ApplovinServiceAccess::ServiceConfig()->UseRewardedVideoRevenueOptimization()) {
    if (useMulti_) Front(multiAd_);
    else Front(defaultAd_);
}

// Tests the same flag as the constructor, so the log lines describe the fronted object.
std::string BusinessRewardedVideoAd::Describe() const {
    return useMulti_ ? multiAd_.ToString() : defaultAd_.ToString();
}

} // namespace services
