#pragma once

#include "engine/util/Event.h"
#include "services/ads/IAdPartialScreen.h"

#include <vector>

namespace services {

/// Raises `to`'s events of the same name whenever `from` raises its `FailedToLoad`, `Loaded`,
/// `LoadedStatusChanged`, `Shown`, `Hidden`, `Destroyed`, `AdDataObtained`,
/// `RevenueDataObtained` and `ErrorDataObtained`, subscribed in this order. `Clicked` is left
/// out. The forwarding lasts as long as the subscriptions.
std::vector<engine::ScopedSubscription> ForwardPartialScreenEvents(IAdPartialScreen& from,
                                                                   IAdPartialScreen& to);

} // namespace services
