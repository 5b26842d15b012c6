/*
 * Turns the shared full-screen ad logic into an interstitial by handing UnitFullScreenAd a table
 * of MaxSdk functions, log texts and Amazon pre-bid rules.
 */
#include "services/ads/applovin/units/UnitInterstitialAd.h"

#include "sdk/applovin/MaxSdk.h"

namespace services {

namespace unit_interstitial_ad {

const UnitFullScreenFormat& Format() {
    // The entries fill UnitFullScreenFormat by position, and its neighbouring texts share one
    // type, so two swapped lines would still compile. The static is built on the first call and
    // the returned reference stays valid for later units. The lambdas capture nothing, which lets
    // them convert to the table's plain function pointers.
    static const UnitFullScreenFormat format{
        "[UNITINTERSTITIALAD] ",
        "[UNITINTERAD] ",
        true,
        "[UNITINTERAD] Interstitial ID is invalid",
        "INTER",
        "[UNITINTERAD] OnInterstitialLoaded: ",
        "[UNITINTERAD] OnInterstitialLoadFailed: ",
        "[UNITINTERAD] OnInterstitialDisplayed: ",
        "[UNITINTERAD] OnInterstitialAdFailedToDisplay: ",
        "[UNITINTERAD] OnInterstitialClicked: ",
        "[UNITINTERAD] OnInterstitialHidden: ",
        "[UNITINTERAD] OnInterstitialRevenuePaid: ",
        &sdk::MaxSdk::IsInterstitialReady,
        &sdk::MaxSdk::LoadInterstitial,
        &sdk::MaxSdk::ShowInterstitial,
        &sdk::MaxSdk::SetInterstitialLocalExtraParameter,
        &sdk::MaxSdk::InterstitialCallbacks,
        // The configured id as stored: one with blanks around never names a trimmed unit.
        [](const ApplovinMediationServiceConfig& config, const std::string& adUnitId) {
            return config.AmazonInterstitialEnabled && adUnitId == config.InterstitialID();
        },
        [](const ApplovinMediationServiceConfig& config) { return config.AmazonInterstitialId(); },
    };
    return format;
}

} // namespace unit_interstitial_ad

UnitInterstitialAd::UnitInterstitialAd(const std::string& adUnitId)
    : UnitFullScreenAd(unit_interstitial_ad::Format(), adUnitId) {}

} // namespace services
