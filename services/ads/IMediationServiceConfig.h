/*
 * Joins the ad unit ids of the three required formats with the app-wide settings; virtual
 * inheritance leaves a single IAdConfig base.
 */
#pragma once

#include "services/ads/IAdConfig.h"

#include <string>

namespace services {

/// The settings every mediation service has.
class IMediationServiceConfig : public virtual IBannerAdConfig,
                                public virtual IInterstitialAdConfig,
                                public virtual IRewardedVideoAdConfig {
public:
    virtual std::string ApplicationID() const = 0;
    virtual bool IsChildApp() const = 0;
};

} // namespace services
