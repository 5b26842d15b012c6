#pragma once

#include "services/ads/IAd.h"

namespace services {

/// Interstitial, rewarded video and app open. `Closed` carries whether the reward was earned.
class IAdFullScreen : public IAd {
public:
    engine::Event<> FailedToShow;
    engine::Event<bool> Closed;
};

} // namespace services
