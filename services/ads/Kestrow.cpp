// Stands in for the ad module's facade with the least its callers need for now.
#include "services/ads/Kestrow.h"

namespace services {

RewardedVideoAd& Kestrow::RewardedVideo() {
    static auto* ad = new RewardedVideoAd();
    return *ad;
}

} // namespace services
