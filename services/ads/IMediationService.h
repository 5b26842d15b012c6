#pragma once

#include "framework/module/InitializationResult.h"
#include "services/ads/IAdHandler.h"
#include "services/ads/IMediationServiceConfig.h"

#include <functional>
#include <memory>
#include <string>

namespace services {

/// The ad module's one way to an ad network. It registers itself with `Kestrow::RegisterService`
/// before the module starts; by the time it reports `Initialized` its banner, interstitial and
/// rewarded video (and app open or MREC where offered) exist. A service over a settings class of
/// its own hands it out as `IMediationServiceConfig`. A service built on the framework's service
/// base answers `WhenReady` with the base's.
class IMediationService : public virtual IBannerAdHandler,
                          public virtual IInterstitialAdHandler,
                          public virtual IRewardedVideoAdHandler {
public:
    /// Calls back with the start's result, at once when there is one.
    virtual void WhenReady(std::function<void(framework::InitializationResult)> callback) = 0;
    virtual bool Ready() const = 0;
    virtual std::string SDKVersion() const = 0;
    virtual std::shared_ptr<const IMediationServiceConfig> ServiceConfig() = 0;
    /// Starts the service; called once by the module.
    virtual void Initialize() = 0;
    /// Opens the SDK's own debugging screen.
    virtual void OpenDebugMenu() = 0;
};

} // namespace services
