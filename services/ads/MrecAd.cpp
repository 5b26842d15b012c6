/*
 * Binds the shared partial-screen logic to the Mrec settings and the service's Mrec ad.
 */
#include "services/ads/MrecAd.h"

namespace services {

MrecAd::MrecAd()
    : PartialScreenAd({"Mrec", "MrecAd", true, &KestrowConfig::MrecEcpmEventThresholds,
                       &KestrowConfig::MrecCumulativeRevenueEventThresholds,
                       &KestrowConfig::CustomMrecRevenueEventsToFirebase, nullptr}) {}

IAdPartialScreen* MrecAd::ServiceAd() const {
    auto* handler = dynamic_cast<IMrecAdHandler*>(Kestrow::Service());
    // Null also when there is no service, since dynamic_cast passes null through.
    return handler ? &handler->Mrec() : nullptr;
}

} // namespace services
