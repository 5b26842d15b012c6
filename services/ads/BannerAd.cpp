/*
 * Ties the game's banner to the registered service's banner and, when the settings ask for it,
 * shows the banner as soon as a load succeeds.
 */
#include "services/ads/BannerAd.h"

namespace services {

IAdPartialScreen& ModuleBanner() { return Kestrow::Banner(); }

BannerAd::BannerAd()
    : PartialScreenAd({"Banner", "BannerAd", true, &KestrowConfig::BannerEcpmEventThresholds,
                       &KestrowConfig::BannerCumulativeRevenueEventThresholds,
                       &KestrowConfig::CustomBannerRevenueEventsToFirebase,
                       &Kestrow::CountBannerImpression}) {}

IAdPartialScreen* BannerAd::ServiceAd() const {
    auto* service = Kestrow::Service();
    return service ? service->Banner() : nullptr;
}

void BannerAd::OnServiceLoaded() {
    // The base handles the load first, so its work is done before the banner shows itself.
    PartialScreenAd::OnServiceLoaded();
    const auto config = Kestrow::Config();
    if (config && config->AutoShowBannerAfterLoad) Show();
}

} // namespace services
