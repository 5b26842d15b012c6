#pragma once

#include "sdk/applovin/MaxCallbackInfo.h"
#include "sdk/applovin/MaxSdkEvent.h"

#include <string>

namespace sdk {

/// The callback events of one full-screen MAX format, shared by all of its ad units: each
/// carries the ad unit id first.
struct MaxFullScreenCallbacks {
    MaxSdkEvent<std::string, MaxAdInfo> OnAdLoadedEvent;
    MaxSdkEvent<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdDisplayedEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdClickedEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdHiddenEvent;
    MaxSdkEvent<std::string, MaxErrorInfo, MaxAdInfo> OnAdDisplayFailedEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    /// Rewarded ads only.
    MaxSdkEvent<std::string, MaxReward, MaxAdInfo> OnAdReceivedRewardEvent;

    void Clear() {
        OnAdLoadedEvent.Clear();
        OnAdLoadFailedEvent.Clear();
        OnAdDisplayedEvent.Clear();
        OnAdClickedEvent.Clear();
        OnAdHiddenEvent.Clear();
        OnAdDisplayFailedEvent.Clear();
        OnAdRevenuePaidEvent.Clear();
        OnAdReceivedRewardEvent.Clear();
    }
};

} // namespace sdk
