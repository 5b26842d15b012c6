// Stands in for the ad module's facade with the least its callers need for now.
#pragma once

#include "engine/util/Event.h"
#include "services/ads/AdDTO.h"

namespace services {

/// The rewarded-video ad object; no video is shown yet.
class RewardedVideoAd {
public:
    /// Raised when a rewarded video is shown.
    engine::Event<const AdDTO&> Shown;
};

/// The ad module's facade.
class Kestrow {
public:
    static RewardedVideoAd& RewardedVideo();
};

} // namespace services
