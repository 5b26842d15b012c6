/*
 * Forwards show, hide and destroy to the service's ad, logs why a hide or destroy was skipped, and
 * re-raises the ad's own events.
 */
#include "services/ads/PartialScreenAd.h"

namespace services {

void PartialScreenAd::Show(const std::optional<std::string>& adTag) {
    if (MayShow()) ServiceAd()->Show(adTag);
}

void PartialScreenAd::Hide() {
    if (!Enabled())
        Log().Info(Traits().label + " is disabled");
    else if (!IsShowing())
        Log().Info(Traits().label + " is already hidden");
    else
        ServiceAd()->Hide();
}

// Without a service ad IsDestroyed is false, so the null check ends the call silently.
void PartialScreenAd::Destroy() {
    if (IsDestroyed())
        Log().Info(Traits().label + " is already destroyed");
    else if (auto* service = ServiceAd())
        service->Destroy();
}

void PartialScreenAd::SubscribeFormatEvents(IAdPartialScreen& service) {
    service.Hidden.Subscribe([this] { Hidden.Raise(); });
    service.Destroyed.Subscribe([this] { Destroyed.Raise(); });
}

} // namespace services
