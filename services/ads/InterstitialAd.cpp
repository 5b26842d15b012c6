/*
 * Puts the show cap in front of the service's interstitial. A show passes the common gate, then
 * the cooldown, and only then reaches the service. The banner is covered when the service reports
 * the ad shown and uncovered by the base class on close.
 */
#include "services/ads/InterstitialAd.h"

namespace services {

InterstitialAd::InterstitialAd()
    : CappedFullScreenAd(
          {"Interstitial", "InterstitialAd", true, &KestrowConfig::InterstitialEcpmEventThresholds,
           &KestrowConfig::InterstitialCumulativeRevenueEventThresholds,
           &KestrowConfig::CustomInterstitialRevenueEventsToFirebase,
           &Kestrow::CountInterstitialImpression},
          {"InterstitialAdNextShowTime", "InterstitialAdNextShowTime is ",
           &KestrowConfig::FirstInterstitialShowCap, &KestrowConfig::InterstitialShowCap,
           &KestrowConfig::AutoLoadInterstitialAfterClose,
           "Won't show interstitial. Wait {0} seconds...", false,
           "AutoLoadInterstitialAfterClose is enabled. Loading interstitial automatically."}) {}

IAdFullScreen* InterstitialAd::ServiceAd() const {
    auto* service = Kestrow::Service();
    return service ? service->Interstitial() : nullptr;
}

void InterstitialAd::Show(const std::optional<std::string>& adTag) {
    if (!MayShow()) return;
    // A capped show never reaches the service: it takes the same path as a failed one, raising
    // FailedToShow and then Capped.
    if (Cooldown() > 0)
        OnFailedToShow();
    else
        ServiceAd()->Show(adTag);
}

void InterstitialAd::OnServiceShown(const AdDTO& ad) {
    Shown.Raise(ad);
    CoverBanner();
}

} // namespace services
