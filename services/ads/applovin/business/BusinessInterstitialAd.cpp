/*
 * Picks the interstitial once, at construction, from the service settings, and hands it to the
 * base class, which passes calls down to it and its events up; the config and the logger must be
 * available by then.
 */
#include "services/ads/applovin/business/BusinessInterstitialAd.h"

#include "services/ads/applovin/ApplovinServiceAccess.h"
#include "services/ads/applovin/multi/MultiInterstitialAd.h"
#include "services/ads/applovin/units/UnitInterstitialAd.h"

namespace services {

namespace business_interstitial_ad {

const BusinessFullScreenTexts& Texts() {
    // Static because the base class keeps only a reference to the texts. The values bind by
    // position, so their order must follow the fields of BusinessFullScreenTexts.
    static const BusinessFullScreenTexts texts{
        "[INTERBUSINESS] Initialize current",
        "[INTERBUSINESS] Load is blocked, will load once unblocked...",
        "[INTERBUSINESS] Load current",
        "[INTERBUSINESS] Show current",
        "[INTERBUSINESS] Block loading",
        "[INTERBUSINESS] Unblock loading",
        "[INTERBUSINESS] Load was requested while blocked, will load now...",
        "[INTERBUSINESS] OnFailedToLoad",
        "[INTERBUSINESS] OnLoaded",
    };
    return texts;
}

std::unique_ptr<IAdFullScreen> Choose() {
    const auto config = ApplovinServiceAccess::ServiceConfig();
    const auto& log = ApplovinServiceAccess::Logger();
    if (config->UseInterstitialRevenueOptimization()) {
        log.Debug("[INTERBUSINESS] Select multi ad");
        return std::make_unique<MultiInterstitialAd>(config->InterstitialAdUnitIds());
    }
    log.Debug("[INTERBUSINESS] Select default ad");
    return std::make_unique<UnitInterstitialAd>(config->InterstitialID());
}

} // namespace business_interstitial_ad

BusinessInterstitialAd::BusinessInterstitialAd()
    : BusinessFullScreenAd(business_interstitial_ad::Texts()),
      chosen_(business_interstitial_ad::Choose()) {
    // Runs in the body because chosen_ is built only after the base class, so the base constructor
    // could not be given the object.
    Front(*chosen_);
}

} // namespace services
