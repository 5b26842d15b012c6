/*
 * Links one ad's events to another's through one subscription per event, whose handler raises the
 * event of the same name with the arguments it was given.
 */
#include "services/ads/applovin/business/ForwardPartialScreenEvents.h"

namespace services {

// The handlers hold `to` by reference, so it must outlive the returned subscriptions. The caller
// has to store the list, since a discarded result ends the forwarding at once.
std::vector<engine::ScopedSubscription> ForwardPartialScreenEvents(IAdPartialScreen& from,
                                                                   IAdPartialScreen& to) {
    std::vector<engine::ScopedSubscription> list;
    list.emplace_back(from.FailedToLoad, [&to] { to.FailedToLoad.Raise(); });
    list.emplace_back(from.Loaded, [&to] { to.Loaded.Raise(); });
    list.emplace_back(from.LoadedStatusChanged, [&to] { to.LoadedStatusChanged.Raise(); });
    list.emplace_back(from.Shown, [&to](const AdDTO& data) { to.Shown.Raise(data); });
    list.emplace_back(from.Hidden, [&to] { to.Hidden.Raise(); });
    list.emplace_back(from.Destroyed, [&to] { to.Destroyed.Raise(); });
    list.emplace_back(from.AdDataObtained,
                      [&to](const AdDTO& data) { to.AdDataObtained.Raise(data); });
    list.emplace_back(from.RevenueDataObtained,
                      [&to](const AdDTO& data, const AdRevenueDTO& revenue) {
                          to.RevenueDataObtained.Raise(data, revenue);
                      });
    list.emplace_back(from.ErrorDataObtained, [&to](const AdDTO& data, const AdErrorDTO& error) {
        to.ErrorDataObtained.Raise(data, error);
    });
    return list;
}

} // namespace services
