#pragma once

#include "sdk/applovin/MaxCallbackInfo.h"
#include "sdk/applovin/MaxSdkEvent.h"

#include <string>

namespace sdk {

/// The callback events of one MAX view format (banner or MREC), shared by all of its ad units:
/// each carries the ad unit id first.
struct MaxViewCallbacks {
    MaxSdkEvent<std::string, MaxAdInfo> OnAdLoadedEvent;
    MaxSdkEvent<std::string, MaxErrorInfo> OnAdLoadFailedEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdClickedEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdRevenuePaidEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdExpandedEvent;
    MaxSdkEvent<std::string, MaxAdInfo> OnAdCollapsedEvent;

    void Clear() {
        OnAdLoadedEvent.Clear();
        OnAdLoadFailedEvent.Clear();
        OnAdClickedEvent.Clear();
        OnAdRevenuePaidEvent.Clear();
        OnAdExpandedEvent.Clear();
        OnAdCollapsedEvent.Clear();
    }
};

} // namespace sdk
