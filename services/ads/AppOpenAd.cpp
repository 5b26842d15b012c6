/*
 * Connects the game's app open object to the service's optional app open ad; the cap, the events
 * and the reload after a close come from the capped base class.
 */
#include "services/ads/AppOpenAd.h"

namespace services {

AppOpenAd::AppOpenAd()
    : CappedFullScreenAd({"App open", "AppOpenAd", true, &KestrowConfig::AppOpenEcpmEventThresholds,
                          &KestrowConfig::AppOpenCumulativeRevenueEventThresholds,
                          &KestrowConfig::CustomAppOpenRevenueEventsToFirebase, nullptr},
                         {"AppOpenAdNextShowTime", "AppOpenAdNextShowTime is ",
                          &KestrowConfig::FirstAppOpenShowCap, &KestrowConfig::AppOpenShowCap,
                          &KestrowConfig::AutoLoadAppOpenAfterClose,
                          "Can't show open ads. Wait {0} seconds...", true,
                          "AutoLoadAppOpenAfterClose is enabled. Loading open ads automatically."}) {
}

IAdFullScreen* AppOpenAd::ServiceAd() const {
    // The cast gives null both when no service is registered and when the registered one doesn't
    // implement the handler.
    auto* handler = dynamic_cast<IAppOpenAdHandler*>(Kestrow::Service());
    return handler ? &handler->AppOpen() : nullptr;
}

void AppOpenAd::Show(const std::optional<std::string>& adTag) {
    // No cooldown test here: the cap is looked at only after a show has failed, in OnFailedToShow.
    if (MayShow()) ServiceAd()->Show(adTag);
}

} // namespace services
