/*
 * Supplies the format that turns the shared multi-unit logic into a rewarded ad, and gives the
 * text form that the business facade puts in its log lines.
 */
#include "services/ads/applovin/multi/MultiRewardedVideoAd.h"

#include "services/ads/KestrowConfig.h"
#include "services/ads/applovin/units/UnitRewardedVideoAd.h"

namespace services {

namespace multi_rewarded_video_ad {

// Must live as long as the ads that refer to it, hence static. By position, `false` is verbose and
// `true` is initializeEveryUnit: this layer leaves out its load, show and block lines, and calls
// Initialize on each unit without testing its state.
const MultiFullScreenFormat& Format() {
    static const MultiFullScreenFormat format{
        "[MULTIREWARDEDAD] ",
        "Initialize rewarded ads",
        "Rewarded Video",
        "Current rewarded video switched to ",
        "First rewarded video timeout. Continue...",
        MultiRewardedVideoAd::FirstRewardedVideoTimeoutContext,
        false,
        true,
        [](const std::string& id) -> std::unique_ptr<UnitFullScreenAd> {
            return std::make_unique<UnitRewardedVideoAd>(id);
        },
        [](const ApplovinMediationServiceConfig& config) {
            return config.FirstRewardedVideoTimeout();
        },
        [](const ApplovinMediationServiceConfig& config) {
            return config.RewardedVideoForceSwitchInterval();
        },
        [](const KestrowConfig& config) { return config.AutoLoadRewardedVideoAfterClose; },
    };
    return format;
}

} // namespace multi_rewarded_video_ad

MultiRewardedVideoAd::MultiRewardedVideoAd(const std::vector<std::string>& ids)
    : MultiFullScreenAd(multi_rewarded_video_ad::Format(), ids) {}

// Gives the unit type's name, not an ad unit id, so the text is the same whichever unit is
// selected.
std::string MultiRewardedVideoAd::ToString() const {
    return SelectedAd() ? UnitRewardedVideoAd::kTypeName : "";
}

} // namespace services
