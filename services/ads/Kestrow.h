#pragma once

#include "framework/log/AddToLoggerConfigAttribute.h"
#include "framework/log/LogManager.h"
#include "framework/module/Module.h"
#include "framework/vaultra/Vaultra.h"
#include "services/ads/IMediationService.h"
#include "services/ads/KestrowConfig.h"
#include "services/ads/KestrowDebugger.h"

#include <cstdint>
#include <memory>

namespace services {

class BannerAd;
class InterstitialAd;
class RewardedVideoAd;
class AppOpenAd;
class MrecAd;

/// The ad module: the one registered mediation service, the five ad-type objects the game uses,
/// the no-ads state, the tester-device flag and the module's encrypted store of counters and
/// next-show times. Its start waits for remote configuration and the inventory, starts the
/// service and, once the service is ready, initialises the ad objects and loads the first ads.
class Kestrow : public framework::Module<Kestrow, KestrowConfig, KestrowDebugger> {
public:
    static constexpr const char* kLoggerName = "Kestrow";
    static constexpr framework::AddToLoggerConfigAttribute kLoggerEntry{kLoggerName};
    /// The id of the module's store among the stored preferences.
    static constexpr const char* kStoreId = "Kestrow";

    using Module::Initialize;

    static BannerAd& Banner();
    static InterstitialAd& Interstitial();
    static RewardedVideoAd& RewardedVideo();
    static AppOpenAd& AppOpen();
    static MrecAd& Mrec();

    /// The registered service, or null.
    static IMediationService* Service();
    /// Keeps the first service registered and ignores later ones; logs the kept one's name.
    static void RegisterService(IMediationService& service);
    static void OpenDebugMenu();
    /// No-ads follows the inventory item alone: this only warns.
    static void SetNoAdsActive();

    /// The player owns the no-ads item (module-internal).
    static bool NoAds();
    static bool IsTesterDevice();
    /// True until the first global save after a successful start.
    static bool FirstSession();
    /// US dollars earned by every paid impression so far.
    static double CumulativeRevenue();
    static void SetCumulativeRevenue(double dollars);
    static std::int32_t BannerImpressionCount();
    static std::int32_t InterstitialImpressionCount();
    static std::int32_t RewardedImpressionCount();
    static void CountBannerImpression();
    static void CountInterstitialImpression();
    static void CountRewardedImpression();
    /// The module's store, opened on first use.
    static framework::Vaultra& Store();

    const framework::ILog& Logger() const override { return *logger_; }

    /// Before the first scene: the debug page, the settings for remote configuration, and the
    /// start when the settings say `AutoInitialize`.
    static void RunStartupHook();
    static void RegisterHooks();

protected:
    void Initialize(SetResult setResult) override;

private:
    friend class framework::Singleton<Kestrow>;
    Kestrow() = default;

    void CheckTesterDevice();
    void InitializeService();
    void OnServiceReady(framework::InitializationResult result);
    void InitializeAds();
    void LoadAdsAfterInit();
    void OnNetworkReachabilityChanged(engine::NetworkReachability reachability);
    void OnItemAdded(const std::string& itemId);
    void OnItemRemoved();
    void HandleInterstitialRewardedCap();
    static bool OwnsNoAdsItem();
    static std::string ServiceName();

    std::shared_ptr<framework::Logger> logger_ = framework::LogManager::GetLogger(kLoggerName);
};

} // namespace services
