#pragma once

#include "framework/holdra/Item.h"
#include "framework/module/ModuleConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace services {

template <class Owner> class RemoteSettingFields;
struct KestrowConfig;

namespace kestrow_config {
/// The fields remote configuration binds, with their remote keys.
void DescribeRemote(RemoteSettingFields<KestrowConfig>& fields);
} // namespace kestrow_config

/// The ad module's settings, read from "Config/KestrowConfig". Caps are whole seconds, eCPM
/// thresholds whole dollars per thousand impressions, cumulative-revenue thresholds whole cents.
/// Remote configuration overwrites the fields that name a remote key.
struct KestrowConfig : framework::ModuleConfig {
    bool IsEnabled = true;
    bool AutoLoadBannerAfterInit = true;
    bool AutoShowBannerAfterLoad = true;
    std::vector<int> BannerEcpmEventThresholds{100, 500, 1000};
    std::vector<int> BannerCumulativeRevenueEventThresholds{50, 100, 200, 300, 500};
    std::vector<std::string> CustomBannerRevenueEventsToFirebase;
    bool AutoLoadInterstitialAfterInit = true;
    bool AutoLoadInterstitialAfterClose = true;
    int FirstInterstitialShowCap = 0;
    /// After a rewarded video closes, no interstitial for this long; 0 or less turns it off.
    int RewardedVideoInterstitialCap = 0;
    int InterstitialShowCap = 0;
    std::vector<int> InterstitialEcpmEventThresholds{100, 500, 1000};
    std::vector<int> InterstitialCumulativeRevenueEventThresholds{50, 100, 200, 300, 500};
    std::vector<std::string> CustomInterstitialRevenueEventsToFirebase{"ad_revenue_total"};
    bool AutoLoadRewardedVideoAfterInit = true;
    bool AutoLoadRewardedVideoAfterClose = true;
    std::vector<int> RewardedVideoEcpmEventThresholds{100, 500, 1000};
    std::vector<int> RewardedVideoCumulativeRevenueEventThresholds{50, 100, 200, 300, 500};
    std::vector<std::string> CustomRewardedVideoRevenueEventsToFirebase{"ad_revenue_total"};
    bool AutoLoadAppOpenAfterInit = false;
    bool AutoLoadAppOpenAfterClose = true;
    int FirstAppOpenShowCap = 0;
    int AppOpenShowCap = 0;
    std::vector<int> AppOpenEcpmEventThresholds{100, 500, 1000};
    std::vector<int> AppOpenCumulativeRevenueEventThresholds{50, 100, 200, 300, 500};
    std::vector<std::string> CustomAppOpenRevenueEventsToFirebase{"ad_revenue_total"};
    /// Bound and shown on the debug page only.
    bool AutoLoadMrecAfterInit = true;
    std::vector<int> MrecEcpmEventThresholds{100, 500, 1000};
    std::vector<int> MrecCumulativeRevenueEventThresholds{50, 100, 200, 300, 500};
    std::vector<std::string> CustomMrecRevenueEventsToFirebase;
    bool FullscreenAdWrapperEnabled = true;
    int FullscreenAdWrapperIntersBeforeForcedRewarded = 2;
    /// Every eCPM threshold reached sends its event, not only the highest.
    bool CumulativeEcpmEvents = true;
    /// An eCPM at or above this many dollars sends no eCPM event.
    int MaxEcpmThreshold = 2500;
    bool SendEcpmEventsToAdjust = true;
    bool SendAdRevenueEventsToAdjust = true;
    bool SendCumulativeRevenueEventsToAdjust = true;
    bool SendEcpmEventsToFirebase = true;
    bool SendAdRevenueEventsToFirebase = true;
    bool SendCumulativeRevenueEventsToFirebase = true;
    bool OpenMediationDebuggerOnTestDevices = false;
    /// Advertising ids of tester devices.
    std::vector<std::string> TestDeviceIds;
    /// Interstitial plus rewarded impression counts that send an impression-count event.
    std::vector<int> AdImpressionCountEventThresholds{30, 50};

    /// Owning this inventory item turns no-ads on; none: never.
    const std::shared_ptr<const framework::Item>& NoAdsItem() const { return noAdsItem_; }
    void SetNoAdsItem(std::shared_ptr<const framework::Item> item) { noAdsItem_ = std::move(item); }

    bool Enabled() const override { return IsEnabled; }
    void SetEnabled(bool enabled) override { IsEnabled = enabled; }
    /// The module starts only online.
    bool InternetRequired() const override { return true; }

    static void DescribeFields(engine::FieldList<KestrowConfig>& list);

private:
    std::shared_ptr<const framework::Item> noAdsItem_;
};

} // namespace services
