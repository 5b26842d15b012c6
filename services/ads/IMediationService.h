#pragma once

#include "framework/module/IAsyncInitialize.h"
#include "services/ads/IAdHandler.h"
#include "services/ads/IMediationServiceConfig.h"

#include <memory>
#include <string>

namespace services {

/// The ad module's one way to an ad network. It registers itself with `Kestrow::RegisterService`
/// before the module starts; by the time it reports `Initialized` its banner, interstitial and
/// rewarded video (and app open or MREC where offered) exist. A service over a settings class of
/// its own hands it out as `IMediationServiceConfig`.
class IMediationService : public virtual framework::IAsyncInitialize,
                          public virtual IBannerAdHandler,
                          public virtual IInterstitialAdHandler,
                          public virtual IRewardedVideoAdHandler {
public:
    virtual bool Ready() const = 0;
    virtual std::string SDKVersion() const = 0;
    virtual std::shared_ptr<const IMediationServiceConfig> ServiceConfig() = 0;
    /// Starts the service; called once by the module.
    virtual void Initialize() = 0;
    /// Opens the SDK's own debugging screen.
    virtual void OpenDebugMenu() = 0;
};

} // namespace services
