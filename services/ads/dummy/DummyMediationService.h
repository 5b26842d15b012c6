#pragma once

#include "framework/log/LogManager.h"
#include "framework/module/Service.h"
#include "services/ads/IMediationService.h"
#include "services/ads/Kestrow.h"
#include "services/ads/dummy/DummyFullScreenAd.h"
#include "services/ads/dummy/DummyPartialScreenAd.h"

namespace services {

/// A mediation service that shows no real ads: its ads pretend to load after a delay and to be
/// shown at once, each step succeeding or failing as its settings say. It offers banner,
/// interstitial, rewarded video and app open; its MREC is offered through no handler. No
/// revenue is ever reported through it.
class DummyMediationService
    : public framework::Service<DummyMediationService, Kestrow, KestrowConfig, KestrowDebugger>,
      public IMediationService,
      public IAppOpenAdHandler {
public:
    static constexpr const char* kLoggerName = "Kestrow-Dummy";

    using Service::Initialize;
    void Initialize() override { InitializationLifecycle::Initialize(); }
    void WhenReady(std::function<void(framework::InitializationResult)> callback) override {
        InitializationLifecycle::WhenReady(std::move(callback));
    }
    bool Ready() const override { return InitializationLifecycle::Ready(); }
    std::string SDKVersion() const override { return "1.0.0"; }
    std::shared_ptr<const IMediationServiceConfig> ServiceConfig() override { return Settings(); }
    void OpenDebugMenu() override {}

    IAdPartialScreen* Banner() override { return &banner_; }
    IAdFullScreen* Interstitial() override { return &interstitial_; }
    IAdFullScreen* RewardedVideo() override { return &rewardedVideo_; }
    IAdFullScreen& AppOpen() override { return appOpen_; }
    IAdPartialScreen& Mrec() { return mrec_; }

    /// The settings asset, loaded on first use; without one, the scenario's settings.
    static std::shared_ptr<const DummyMediationServiceConfig> Settings();

    const framework::ILog& Logger() const override { return *logger_; }
    void RegisterToModule() override;

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<DummyMediationService>;
    DummyMediationService();

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
    DummyPartialScreenAd banner_;
    DummyFullScreenAd interstitial_;
    DummyFullScreenAd rewardedVideo_;
    DummyFullScreenAd appOpen_;
    DummyPartialScreenAd mrec_;
};

} // namespace services
