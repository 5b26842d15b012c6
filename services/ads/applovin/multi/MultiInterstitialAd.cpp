/*
 * Supplies the format that turns the shared multi-unit logic into an interstitial: its unit type,
 * log texts and settings for time-out, forced switch and reload.
 */
#include "services/ads/applovin/multi/MultiInterstitialAd.h"

#include "services/ads/KestrowConfig.h"
#include "services/ads/applovin/units/UnitInterstitialAd.h"

namespace services {

namespace multi_interstitial_ad {

// Static because MultiFullScreenAd keeps a reference to it. Values bind by position: `true` is
// verbose and `false` is initializeEveryUnit, so units already initialized are passed over. The
// lambdas capture nothing, which lets them convert to the plain function pointers in the struct.
const MultiFullScreenFormat& Format() {
    static const MultiFullScreenFormat format{
        "[MULTIINTERAD] ",
        "Initialize interstitials",
        "Interstitial",
        "Current interstitial switched to ",
        "First interstitial timeout. Continue...",
        MultiInterstitialAd::FirstInterstitialTimeoutContext,
        true,
        false,
        [](const std::string& id) -> std::unique_ptr<UnitFullScreenAd> {
            return std::make_unique<UnitInterstitialAd>(id);
        },
        [](const ApplovinMediationServiceConfig& config) {
            return config.FirstInterstitialTimeout();
        },
        [](const ApplovinMediationServiceConfig& config) {
            return config.InterstitialForceSwitchInterval();
        },
        [](const KestrowConfig& config) { return config.AutoLoadInterstitialAfterClose; },
    };
    return format;
}

} // namespace multi_interstitial_ad

MultiInterstitialAd::MultiInterstitialAd(const std::vector<std::string>& ids)
    : MultiFullScreenAd(multi_interstitial_ad::Format(), ids) {}

} // namespace services
