/*
 * Wires five simulated ads to one settings object and reports the initialization result those
 * settings ask for. Each ad is given pointers to config members rather than values, and looks them
 * up through Settings() whenever it loads or shows. Settings come from the asset cached in
 * CachedSettings, or from the scenario when there is no asset.
 */
#include "services/ads/dummy/DummyMediationService.h"

#include "framework/core/StaticState.h"
#include "framework/core/TWUtility.h"

namespace services {

namespace dummy_mediation_service {

std::shared_ptr<const DummyMediationServiceConfig>& CachedSettings() {
    static auto* cached = [] {
        // Allocated once and not deleted, so the pointer held by the registered reset callback
        // stays valid. The reset empties the cache and the next Settings() call loads the asset
        // again.
        auto* made = new std::shared_ptr<const DummyMediationServiceConfig>();
        framework::StaticState::Register([made] { made->reset(); });
        return made;
    }();
    return *cached;
}

} // namespace dummy_mediation_service

std::shared_ptr<const DummyMediationServiceConfig> DummyMediationService::Settings() {
    auto& cached = dummy_mediation_service::CachedSettings();
    if (!cached) cached = framework::TWUtility::LoadConfig<DummyMediationServiceConfig>();
    // The scenario fallback is not put in the cache. While the asset is missing, each call tries
    // to load it again and then builds fresh settings, so two calls may return different objects.
    if (!cached)
        return std::make_shared<const DummyMediationServiceConfig>(
            DummyMediationServiceConfig::FromScenario());
    return cached;
}

// The traits are filled by position, in the order their structs declare. A nullptr in the fourth
// place means no reward switch, so interstitial and app open close with true, while the rewarded
// video follows GiveRewardAfterRewardedVideo. The final false makes the MREC report itself as not
// enabled.
DummyMediationService::DummyMediationService()
    : banner_({&DummyMediationServiceConfig::LoadBannerSuccessfully,
               &DummyMediationServiceConfig::LoadBannerDelay,
               &DummyMediationServiceConfig::ShowBannerSuccessfully, "Dummy Banner Loaded",
               "Dummy Banner Load Failed", "Dummy Banner is shown",
               "Dummy Banner is failed to be shown", "Dummy Banner is hidden",
               "Dummy Banner is destroyed", "BANNER"}),
      interstitial_({&DummyMediationServiceConfig::LoadInterstitialSuccessfully,
                     &DummyMediationServiceConfig::LoadInterstitialDelay,
                     &DummyMediationServiceConfig::ShowInterstitialSuccessfully, nullptr,
                     "Dummy Interstitial Loaded", "Dummy Interstitial Load Failed",
                     "Dummy Interstitial Shown", "Dummy Interstitial Closed",
                     "Dummy Interstitial is failed to be shown", "INTER"}),
      rewardedVideo_({&DummyMediationServiceConfig::LoadRewardedVideoSuccessfully,
                      &DummyMediationServiceConfig::LoadRewardedVideoDelay,
                      &DummyMediationServiceConfig::ShowRewardedVideoSuccessfully,
                      &DummyMediationServiceConfig::GiveRewardAfterRewardedVideo,
                      "Dummy Rewarded Video Loaded", "Dummy Rewarded Video Load Failed",
                      "Dummy Rewarded Video Shown", "Dummy Rewarded Video Closed",
                      "Dummy Rewarded Video is failed to be shown", "REWARDED"}),
      appOpen_({&DummyMediationServiceConfig::LoadAppOpenSuccessfully,
                &DummyMediationServiceConfig::LoadAppOpenDelay,
                &DummyMediationServiceConfig::ShowAppOpenSuccessfully, nullptr,
                "Dummy App Open Loaded", "Dummy App Open Load Failed", "Dummy AppOpen Shown",
                "Dummy AppOpen Closed", "Dummy AppOpen is failed to be shown", "APPOPEN"}),
      mrec_({&DummyMediationServiceConfig::LoadMrecSuccessfully,
             &DummyMediationServiceConfig::LoadMrecDelay,
             &DummyMediationServiceConfig::ShowMrecSuccessfully, "Dummy Mrec Loaded",
             "Dummy Mrec Load Failed", "Dummy Mrec is shown", "Dummy Mrec is failed to be shown",
             "Dummy Mrec is hidden", "Dummy Mrec is destroyed", "MREC", false}) {}

void DummyMediationService::RegisterToModule() { Kestrow::RegisterService(Instance()); }

void DummyMediationService::Initialize(SetResult setResult) {
    // The list type is spelled out because the elements are pointers to two different classes,
    // from which no common type would be deduced.
    for (IAd* ad : std::initializer_list<IAd*>{&banner_, &interstitial_, &rewardedVideo_,
                                               &appOpen_, &mrec_})
        ad->Initialize();
    setResult(Settings()->InitializeSuccessfully
                  ? framework::InitializationResult::Initialized
                  : framework::InitializationResult::FailedToInitialize);
}

} // namespace services
