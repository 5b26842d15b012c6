/*
 * Lists the ad settings for the code that binds them and checks them for the settings editor. One
 * function pairs setting names with members of the struct, and another pairs a subset of the same
 * members with remote keys, so a setting can be in the first list without being open to remote
 * change. The validators share one worker that turns each threshold into an analytics event name
 * and looks that name up in the Pellmor event table. They keep no state: validity is the return
 * value, while the text and its severity go into the caller's references.
 */
#include "services/ads/KestrowConfig.h"

#include "services/analytics/Pellmor.h"
#include "services/analytics/PellmorUtility.h"
#include "services/remoteconfig/RemoteSettingsAssets.h"

namespace services {

// The names are strings of their own, separate from the member names: `IsEnabled` is listed as
// "Enabled" and the private `noAdsItem_` as "NoAdsItem". Renaming a member therefore leaves the
// setting's name alone, while editing a string changes it. A new setting needs its own `Add` here,
// because declaring the member with a default does not put it in the list.
void KestrowConfig::DescribeFields(engine::FieldList<KestrowConfig>& list) {
    // The inherited fields are added first, so they come before this struct's own.
    ModuleConfig::DescribeFields(list);
    using C = KestrowConfig;
    list.Add("Enabled", &C::IsEnabled)
        .Add("NoAdsItem", &C::noAdsItem_)
        .Add("AutoLoadBannerAfterInit", &C::AutoLoadBannerAfterInit)
        .Add("AutoShowBannerAfterLoad", &C::AutoShowBannerAfterLoad)
        .Add("BannerEcpmEventThresholds", &C::BannerEcpmEventThresholds)
        .Add("BannerCumulativeRevenueEventThresholds", &C::BannerCumulativeRevenueEventThresholds)
        .Add("CustomBannerRevenueEventsToFirebase", &C::CustomBannerRevenueEventsToFirebase)
        .Add("AutoLoadInterstitialAfterInit", &C::AutoLoadInterstitialAfterInit)
        .Add("AutoLoadInterstitialAfterClose", &C::AutoLoadInterstitialAfterClose)
        .Add("FirstInterstitialShowCap", &C::FirstInterstitialShowCap)
        .Add("RewardedVideoInterstitialCap", &C::RewardedVideoInterstitialCap)
        .Add("InterstitialShowCap", &C::InterstitialShowCap)
        .Add("InterstitialEcpmEventThresholds", &C::InterstitialEcpmEventThresholds)
        .Add("InterstitialCumulativeRevenueEventThresholds",
             &C::InterstitialCumulativeRevenueEventThresholds)
        .Add("CustomInterstitialRevenueEventsToFirebase",
             &C::CustomInterstitialRevenueEventsToFirebase)
        .Add("AutoLoadRewardedVideoAfterInit", &C::AutoLoadRewardedVideoAfterInit)
        .Add("AutoLoadRewardedVideoAfterClose", &C::AutoLoadRewardedVideoAfterClose)
        .Add("RewardedVideoEcpmEventThresholds", &C::RewardedVideoEcpmEventThresholds)
        .Add("RewardedVideoCumulativeRevenueEventThresholds",
             &C::RewardedVideoCumulativeRevenueEventThresholds)
        .Add("CustomRewardedVideoRevenueEventsToFirebase",
             &C::CustomRewardedVideoRevenueEventsToFirebase)
        .Add("AutoLoadAppOpenAfterInit", &C::AutoLoadAppOpenAfterInit)
        .Add("AutoLoadAppOpenAfterClose", &C::AutoLoadAppOpenAfterClose)
        .Add("FirstAppOpenShowCap", &C::FirstAppOpenShowCap)
        .Add("AppOpenShowCap", &C::AppOpenShowCap)
        .Add("AppOpenEcpmEventThresholds", &C::AppOpenEcpmEventThresholds)
        .Add("AppOpenCumulativeRevenueEventThresholds", &C::AppOpenCumulativeRevenueEventThresholds)
        .Add("CustomAppOpenRevenueEventsToFirebase", &C::CustomAppOpenRevenueEventsToFirebase)
        .Add("AutoLoadMrecAfterInit", &C::AutoLoadMrecAfterInit)
        .Add("MrecEcpmEventThresholds", &C::MrecEcpmEventThresholds)
        .Add("MrecCumulativeRevenueEventThresholds", &C::MrecCumulativeRevenueEventThresholds)
        .Add("CustomMrecRevenueEventsToFirebase", &C::CustomMrecRevenueEventsToFirebase)
        .Add("FullscreenAdWrapperEnabled", &C::FullscreenAdWrapperEnabled)
        .Add("FullscreenAdWrapperIntersBeforeForcedRewarded",
             &C::FullscreenAdWrapperIntersBeforeForcedRewarded)
        .Add("CumulativeEcpmEvents", &C::CumulativeEcpmEvents)
        .Add("MaxEcpmThreshold", &C::MaxEcpmThreshold)
        .Add("SendEcpmEventsToAdjust", &C::SendEcpmEventsToAdjust)
        .Add("SendAdRevenueEventsToAdjust", &C::SendAdRevenueEventsToAdjust)
        .Add("SendCumulativeRevenueEventsToAdjust", &C::SendCumulativeRevenueEventsToAdjust)
        .Add("SendEcpmEventsToFirebase", &C::SendEcpmEventsToFirebase)
        .Add("SendAdRevenueEventsToFirebase", &C::SendAdRevenueEventsToFirebase)
        .Add("SendCumulativeRevenueEventsToFirebase", &C::SendCumulativeRevenueEventsToFirebase)
        .Add("OpenMediationDebuggerOnTestDevices", &C::OpenMediationDebuggerOnTestDevices)
        .Add("TestDeviceIds", &C::TestDeviceIds)
        .Add("AdImpressionCountEventThresholds", &C::AdImpressionCountEventThresholds);
}

// Writes `message` and `kind` only on failure; with an item present both keep whatever the caller
// put in them.
bool KestrowConfig::ValidateNoAds(const std::shared_ptr<const framework::Item>& item,
                                  std::string& message, EditorMessageType& kind) {
    if (item) return true;
    message = "NoAds Item is null.";
    kind = EditorMessageType::Error;
    return false;
}

// `eventGetter` maps one threshold to one event name, and `eventName` is the label for the whole
// family of events. The label does two jobs: it appears in the empty-list message and it decides
// the severity of missing events. On success neither output is written.
bool KestrowConfig::ValidateEvents(const std::vector<int>* list,
                                   const std::function<std::string(int)>& eventGetter,
                                   const std::string& eventName, std::string& message,
                                   EditorMessageType& kind) {
    // A null list and an empty one are treated alike. Both return false, but only as a warning,
    // since having no thresholds just means that no such events are sent.
    if (!list || list->empty()) {
        message = "The list is empty. Thus, " + eventName +
                  " events will not be sent for this ad type.";
        kind = EditorMessageType::Warning;
        return false;
    }
    const auto analytics = Pellmor::Config();
    // Collects the missing names instead of stopping at the first, so one pass reports them all.
    // With thresholds 100, 500 and 1000 and only the event for 500 in the table, the message lists
    // the names for 100 and 1000, in list order. A threshold entered twice is reported twice.
    std::vector<std::string> missing;
    for (int threshold : *list) {
        auto name = eventGetter(threshold);
        // Without an analytics configuration every name counts as missing. The name is moved only
        // after the lookup has used it.
        if (!analytics || !analytics->events.contains(name)) missing.push_back(std::move(name));
    }
    if (missing.empty()) return true;
    message = "These events are missing in Pellmor.Events:";
    for (const auto& name : missing) message += "\n" + name;
    // `eventName` is a std::string, so this compares the text and not the pointers. Missing count
    // events are a warning; missing events of any other family are an error.
    kind = eventName == EventLabels::CumulativeRevenueCount ? EditorMessageType::Warning
                                                            : EditorMessageType::Error;
    return false;
}

bool KestrowConfig::ValidateEcpmEvents(const std::vector<int>* list, std::string& message,
                                       EditorMessageType& kind) {
    return ValidateEvents(list, &PellmorUtility::GetECPMEventName, EventLabels::Ecpm, message,
                          kind);
}

// Each cumulative-revenue threshold stands for two events, one named by the revenue getter and one
// by the count getter, and the list is valid only when both sets are in the table. For {50, 100}
// that makes four names to find.
bool KestrowConfig::ValidateCumulativeRevenueEvents(const std::vector<int>* list,
                                                    std::string& message,
                                                    EditorMessageType& kind) {
    // Each check gets its own text and severity, because `ValidateEvents` assigns its outputs and
    // a shared string would keep only the second result.
    std::string first, second;
    EditorMessageType firstKind = EditorMessageType::None, secondKind = EditorMessageType::None;
    const bool revenueValid =
        ValidateEvents(list, &PellmorUtility::GetCumulativeRevenueEventName,
                       EventLabels::CumulativeRevenue, first, firstKind);
    // Runs even when the first check has failed, so the editor shows the gaps in both families at
    // once.
    const bool countValid =
        ValidateEvents(list, &PellmorUtility::GetCumulativeRevenueCountEventName,
                       EventLabels::CumulativeRevenueCount, second, secondKind);
    // The separator is added in every case, so a valid list still leaves two line breaks in
    // `message`; the return value, not an empty text, tells whether the list is valid. An empty
    // list fails both checks and gives two warnings that differ only in the label.
    message = first + "\n\n" + second;
    kind = countValid ? firstKind : secondKind;
    return revenueValid && countValid;
}

// The label passed here is not the cumulative-revenue-count one, so event names missing from the
// table are reported as errors. With the default thresholds of 30 and 50, two names are looked up.
bool KestrowConfig::ValidateAdImpressionCountEventThresholds(const std::vector<int>* list,
                                                             std::string& message,
                                                             EditorMessageType& kind) {
    return ValidateEvents(list, &PellmorUtility::GetAdImpressionCountEventName,
                          "Ad Impression Count", message, kind);
}

namespace kestrow_config {

// Binds only what remote configuration may overwrite. The threshold lists, the custom Firebase
// event lists, `CumulativeEcpmEvents`, `MaxEcpmThreshold` and the no-ads item are left out, so
// they keep their configured values. The first string of each row matches the name used in
// `DescribeFields`; the key is what the remote side must supply, and changing it cuts the setting
// off from values published under the old key.
void DescribeRemote(RemoteSettingFields<KestrowConfig>& fields) {
    using C = KestrowConfig;
    using Parser = RemoteSettingAttribute::Parser;
    // Builds the attribute for the rows that need nothing beyond a key; `TestDeviceIds` spells its
    // attribute out because it also chooses a parser.
    const auto plain = [](const char* key) { return RemoteSettingAttribute{key, false}; };
    // The key is "adsEnabled" although the field is listed as "Enabled", so a key cannot always be
    // derived from the field name.
    fields.Add("Enabled", &C::IsEnabled, plain("adsEnabled"))
        .Add("AutoLoadBannerAfterInit", &C::AutoLoadBannerAfterInit,
             plain("autoLoadBannerAfterInit"))
        .Add("AutoShowBannerAfterLoad", &C::AutoShowBannerAfterLoad,
             plain("autoShowBannerAfterLoad"))
        .Add("AutoLoadInterstitialAfterInit", &C::AutoLoadInterstitialAfterInit,
             plain("autoLoadInterstitialAfterInit"))
        .Add("AutoLoadInterstitialAfterClose", &C::AutoLoadInterstitialAfterClose,
             plain("autoLoadInterstitialAfterClose"))
        .Add("FirstInterstitialShowCap", &C::FirstInterstitialShowCap,
             plain("firstInterstitialShowCap"))
        .Add("RewardedVideoInterstitialCap", &C::RewardedVideoInterstitialCap,
             plain("rewardedVideoInterstitialCap"))
        .Add("InterstitialShowCap", &C::InterstitialShowCap, plain("interstitialShowCap"))
        .Add("AutoLoadRewardedVideoAfterInit", &C::AutoLoadRewardedVideoAfterInit,
             plain("autoLoadRewardedVideoAfterInit"))
        .Add("AutoLoadRewardedVideoAfterClose", &C::AutoLoadRewardedVideoAfterClose,
             plain("autoLoadRewardedVideoAfterClose"))
        .Add("AutoLoadAppOpenAfterInit", &C::AutoLoadAppOpenAfterInit,
             plain("autoLoadAppOpenAfterInit"))
        .Add("AutoLoadAppOpenAfterClose", &C::AutoLoadAppOpenAfterClose,
             plain("autoLoadAppOpenAfterClose"))
        .Add("FirstAppOpenShowCap", &C::FirstAppOpenShowCap, plain("firstAppOpenShowCap"))
        .Add("AppOpenShowCap", &C::AppOpenShowCap, plain("appOpenShowCap"))
        .Add("AutoLoadMrecAfterInit", &C::AutoLoadMrecAfterInit, plain("autoLoadMrecAfterInit"))
        .Add("FullscreenAdWrapperEnabled", &C::FullscreenAdWrapperEnabled,
             plain("fullscreenAdWrapperEnabled"))
        .Add("FullscreenAdWrapperIntersBeforeForcedRewarded",
             &C::FullscreenAdWrapperIntersBeforeForcedRewarded,
             plain("fullscreenAdWrapperIntersBeforeForcedRewarded"))
        .Add("SendEcpmEventsToAdjust", &C::SendEcpmEventsToAdjust, plain("sendEcpmEventsToAdjust"))
        .Add("SendAdRevenueEventsToAdjust", &C::SendAdRevenueEventsToAdjust,
             plain("sendAdRevenueEventsToAdjust"))
        .Add("SendCumulativeRevenueEventsToAdjust", &C::SendCumulativeRevenueEventsToAdjust,
             plain("sendCumulativeRevenueEventsToAdjust"))
        .Add("SendEcpmEventsToFirebase", &C::SendEcpmEventsToFirebase,
             plain("sendEcpmEventsToFirebase"))
        .Add("SendAdRevenueEventsToFirebase", &C::SendAdRevenueEventsToFirebase,
             plain("sendAdRevenueEventsToFirebase"))
        .Add("SendCumulativeRevenueEventsToFirebase", &C::SendCumulativeRevenueEventsToFirebase,
             plain("sendCumulativeRevenueEventsToFirebase"))
        .Add("OpenMediationDebuggerOnTestDevices", &C::OpenMediationDebuggerOnTestDevices,
             plain("openMediationDebuggerOnTestDevices"))
        .Add("TestDeviceIds", &C::TestDeviceIds, {"adsTestDevices", false, Parser::JSON});
}

} // namespace kestrow_config

// `DescribeRemote` is not called directly here; its address is handed over together with the type
// it describes.
QUIMBLY_REGISTER_REMOTE_SETTINGS(KestrowConfig, &kestrow_config::DescribeRemote);

} // namespace services
