#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Service.h"
#include "sdk/applovin/MaxSdkConfiguration.h"
#include "services/ads/IMediationService.h"
#include "services/ads/Kestrow.h"
#include "services/ads/applovin/AppOpenAd.h"
#include "services/ads/applovin/ApplovinMediationServiceConfig.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"
#include "services/ads/applovin/MainThreadRelay.h"
#include "services/ads/applovin/MrecAd.h"

#include <memory>

namespace services {

class BusinessBannerAd;
class BusinessInterstitialAd;
class BusinessRewardedVideoAd;

/// The ad module's mediation service over the AppLovin MAX SDK, with Amazon pre-bids. It starts
/// the SDK once the consent module answered, passes the player's AppLovin consent on (again at
/// every consent update after a successful start) and owns the five ad objects. The banner,
/// interstitial and rewarded video exist from the SDK's start report on; app open and MREC from
/// construction.
class ApplovinMediationService
    : public framework::Service<ApplovinMediationService, Kestrow, KestrowConfig, KestrowDebugger>,
      public IMediationService,
      public IAppOpenAdHandler,
      public IMrecAdHandler {
public:
    static constexpr const char* kLoggerName = ApplovinServiceAccess::kLoggerName;
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    /// The consent platform's template of AppLovin.
    static constexpr const char* APPLOVIN_TEMPLATE_ID = "yZufMIrI1";
    static constexpr const char* AMAZON_AD_RESPONSE = ApplovinServiceAccess::AMAZON_AD_RESPONSE;
    static constexpr const char* AMAZON_AD_ERROR = ApplovinServiceAccess::AMAZON_AD_ERROR;

    ~ApplovinMediationService() override;

    using Service::Initialize;
    void Initialize() override { InitializationLifecycle::Initialize(); }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        InitializationLifecycle::WhenReady(std::move(callback));
    }
    bool Ready() const override { return InitializationLifecycle::Ready(); }
    std::string SDKVersion() const override;
    std::shared_ptr<const IMediationServiceConfig> ServiceConfig() override {
        return ApplovinServiceAccess::ServiceConfig();
    }
    void OpenDebugMenu() override;

    /// Null until the SDK's start report, and for good when the start failed before the SDK.
    IAdPartialScreen* Banner() override;
    IAdFullScreen* Interstitial() override;
    IAdFullScreen* RewardedVideo() override;
    IAdFullScreen& AppOpen() override { return appOpen_; }
    IAdPartialScreen& Mrec() override { return mrec_; }

    const framework::ILog& Logger() const override { return *logger_; }
    void RegisterToModule() override;

    /// Before the first scene: binds the settings to remote configuration, then registers.
    static void Inject();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<ApplovinMediationService>;
    ApplovinMediationService();

    void StartSdk();
    void InitializeAmazon();
    void OnAdjustId(const std::string& adid);
    void OnSdkInitializedEvent(const sdk::MaxSdkConfiguration& configuration);
    void SetConsent();

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    SetResult initEvent_;
    std::unique_ptr<BusinessBannerAd> banner_;
    std::unique_ptr<BusinessInterstitialAd> interstitial_;
    std::unique_ptr<BusinessRewardedVideoAd> rewardedVideo_;
    applovin::AppOpenAd appOpen_;
    applovin::MrecAd mrec_;
    MainThreadRelay<ApplovinMediationService> relay_{*this};
};

} // namespace services
