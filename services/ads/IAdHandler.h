#pragma once

#include "services/ads/IAdFullScreen.h"
#include "services/ads/IAdPartialScreen.h"

namespace services {

/// Marks a mediation service's offer of ad formats; each format's handler below hands out the
/// service's object of that format. The banner, interstitial and rewarded video may not exist
/// yet (null) while the service starts; callers treat a null object as a disabled ad.
class IAdHandler {
public:
    virtual ~IAdHandler() = default;
};

class IBannerAdHandler : public virtual IAdHandler {
public:
    virtual IAdPartialScreen* Banner() = 0;
};

class IInterstitialAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* Interstitial() = 0;
};

class IRewardedVideoAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen* RewardedVideo() = 0;
};

/// Optional: a service without it leaves app open disabled.
class IAppOpenAdHandler : public virtual IAdHandler {
public:
    virtual IAdFullScreen& AppOpen() = 0;
};

/// Optional: a service without it leaves MREC disabled.
class IMrecAdHandler : public virtual IAdHandler {
public:
    virtual IAdPartialScreen& Mrec() = 0;
};

} // namespace services
