/*
 * Adapts the shared full-screen ad logic to MAX rewarded ads and tracks whether the player earned
 * the reward. The format table supplies the rewarded MaxSdk calls. The watched_ flag is cleared by
 * Show, set by HandleReward and consumed by ClosedWithReward.
 */
#include "services/ads/applovin/units/UnitRewardedVideoAd.h"

#include "sdk/applovin/MaxSdk.h"
#include "services/ads/applovin/ApplovinServiceAccess.h"

namespace services {

namespace unit_rewarded_video_ad {

const UnitFullScreenFormat& Format() {
    static const UnitFullScreenFormat format{
        "[UNITREWARDEDAD] ",
        "",
        false,
        "Rewarded Video ID is invalid",
        "REWARDED",
        "OnRewardedAdLoaded: ",
        "OnRewardedAdLoadFailed: ",
        "OnRewardedAdDisplayed: ",
        "OnRewardedAdFailedToDisplay: ",
        "OnRewardedAdClicked: ",
        "OnRewardedAdHidden: ",
        "OnRewardedAdRevenuePaid: ",
        &sdk::MaxSdk::IsRewardedAdReady,
        &sdk::MaxSdk::LoadRewardedAd,
        &sdk::MaxSdk::ShowRewardedAd,
        &sdk::MaxSdk::SetRewardedAdLocalExtraParameter,
        &sdk::MaxSdk::RewardedCallbacks,
        [](const ApplovinMediationServiceConfig& config, const std::string&) {
            // The unit id is ignored here, so the switch alone decides for all rewarded units, and
            // they share one Amazon slot id.
            return config.AmazonRewardedVideoEnabled;
        },
        [](const ApplovinMediationServiceConfig& config) {
            return config.AmazonRewardedVideoId();
        },
    };
    return format;
}

} // namespace unit_rewarded_video_ad

UnitRewardedVideoAd::UnitRewardedVideoAd(const std::string& adUnitId)
    : UnitFullScreenAd(unit_rewarded_video_ad::Format(), adUnitId) {}

void UnitRewardedVideoAd::Initialize() {
    // Read before the base call, which may change the answer. Without this check a repeated
    // Initialize would subscribe HandleReward again.
    const bool first = !Initialized();
    UnitFullScreenAd::Initialize();
    if (first)
        sdk::MaxSdk::RewardedCallbacks().OnAdReceivedRewardEvent +=
            Deliver(&UnitRewardedVideoAd::HandleReward);
}

void UnitRewardedVideoAd::Show(const std::optional<std::string>& adTag) {
    // Cleared before the base Show, so a reward left from an earlier show cannot count for this
    // one.
    watched_ = false;
    UnitFullScreenAd::Show(adTag);
}

bool UnitRewardedVideoAd::ClosedWithReward() {
    // Reads and clears in one go, so a second call for the same show returns false.
    const bool watched = watched_;
    watched_ = false;
    return watched;
}

void UnitRewardedVideoAd::HandleReward(const sdk::MaxReward& reward, const sdk::MaxAdInfo&) {
    const auto& log = ApplovinServiceAccess::Logger();
    log.Debug("OnRewardedAdReceivedReward: " + AdUnitId);
    log.Debug(reward.ToString());
    watched_ = true;
}

} // namespace services
