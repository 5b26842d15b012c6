#include "services/ads/BannerAd.h"

namespace services {

IAdPartialScreen& ModuleBanner() { return Kestrow::Banner(); }

BannerAd::BannerAd()
    : PartialScreenAd({"Banner", "BannerAd", true, &KestrowConfig::BannerEcpmEventThresholds,
                       &KestrowConfig::BannerCumulativeRevenueEventThresholds,
                       &KestrowConfig::CustomBannerRevenueEventsToFirebase,
                       &Kestrow::CountBannerImpression}) {}

IAdPartialScreen* BannerAd::ServiceAd() const {
    // A service's ads exist once it has started; an offline start may not have got there.
    auto* service = Kestrow::Service();
    return service && service->Ready() ? &service->Banner() : nullptr;
}

void BannerAd::OnServiceLoaded() {
    PartialScreenAd::OnServiceLoaded();
    const auto config = Kestrow::Config();
    if (config && config->AutoShowBannerAfterLoad) Show();
}

} // namespace services
