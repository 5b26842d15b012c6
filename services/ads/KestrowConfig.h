#pragma once

#include "framework/holdra/Item.h"
#include "framework/module/ModuleConfig.h"
#include "services/analytics/EditorMessageType.h"

#include <functional>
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

    /// The settings editor's checks: each answers whether the value is valid and, when not,
    /// writes the message and its kind.
    static bool ValidateNoAds(const std::shared_ptr<const framework::Item>& item,
                              std::string& message, EditorMessageType& kind);
    static bool ValidateEcpmEvents(const std::vector<int>* list, std::string& message,
                                   EditorMessageType& kind);
    static bool ValidateCumulativeRevenueEvents(const std::vector<int>* list,
                                                std::string& message, EditorMessageType& kind);
    static bool ValidateAdImpressionCountEventThresholds(const std::vector<int>* list,
                                                         std::string& message,
                                                         EditorMessageType& kind);

    /// The labels the checks name.
    struct EventLabels {
        static constexpr const char* Ecpm = "eCPM";
        static constexpr const char* CumulativeRevenue = "Cumulative Revenue";
        static constexpr const char* CumulativeRevenueCount = "Cumulative Revenue Count";
    };

private:
    /// Every threshold's event name (from `eventGetter`) must be in the analytics event table.
    static bool ValidateEvents(const std::vector<int>* list,
                               const std::function<std::string(int)>& eventGetter,
                               const std::string& eventName, std::string& message,
                               EditorMessageType& kind);

    std::shared_ptr<const framework::Item> noAdsItem_;
};

} // namespace services
