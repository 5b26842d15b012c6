/*
 * Keeps the earliest time of the next show in the module's store and applies it to full-screen
 * ads. The time is pushed forward at a first-session start and on closes, and a failed show reads
 * it to choose between reporting the cap and loading again. The traits given to the constructor
 * supply the store key, settings and log lines, so the logic here is the same for each format.
 */
#include "services/ads/CappedFullScreenAd.h"

#include "framework/clock/DateTimeUtility.h"

namespace services {

CappedFullScreenAd::CappedFullScreenAd(KestrowAdTraits traits, ShowCapTraits capTraits)
    : KestrowAd(std::move(traits)), capTraits_(std::move(capTraits)) {}

double CappedFullScreenAd::Cooldown() const {
    return (NextShowTime() - framework::DateTimeUtility::UtcNow()).TotalSeconds();
}

engine::DateTime CappedFullScreenAd::NextShowTime() const {
    return Kestrow::Store().Get<engine::DateTime>(capTraits_.storeKey,
                                                  framework::DateTimeUtility::UtcNow());
}

void CappedFullScreenAd::SetNextShowTime(engine::DateTime time) {
    Kestrow::Store().Set(capTraits_.storeKey, time);
}

void CappedFullScreenAd::SubscribeFormatEvents(IAdFullScreen& service) {
    // The handlers capture this object, so it must outlive its subscriptions to the service's
    // events.
    service.FailedToShow.Subscribe([this] { OnFailedToShow(); });
    service.Closed.Subscribe([this](bool) { OnClosed(); });
}

void CappedFullScreenAd::OnInitialized() {
    if (Kestrow::FirstSession()) CapFor(&ShowCapTraits::firstSessionCap);
    Log().Debug(capTraits_.nextShowTimeLine + NextShowTime().ToInvariantString());
}

// Resolves two member pointers: `cap` picks a field of capTraits_, and that field picks the
// setting. With showCap naming a setting of 30, the next show is 30 seconds from now; without
// settings it is now.
void CappedFullScreenAd::CapFor(int KestrowConfig::*ShowCapTraits::*cap) {
    const auto config = Kestrow::Config();
    const int seconds = config ? (*config).*(capTraits_.*cap) : 0;
    SetNextShowTime(framework::DateTimeUtility::UtcNow() + engine::TimeSpan::FromSeconds(seconds));
}

bool CappedFullScreenAd::AutoLoadAfterClose() const {
    const auto config = Kestrow::Config();
    return config && (*config).*capTraits_.autoLoadAfterClose;
}

void CappedFullScreenAd::OnFailedToShow() {
    FailedToShow.Raise();
    // Read after FailedToShow is raised, so a handler that moves the next-show time affects the
    // choice. With 12 seconds left, Capped is raised and nothing loads; at zero or below, a load
    // may follow.
    if (const double cooldown = Cooldown(); cooldown > 0) {
        if (capTraits_.cappedLineIsError)
            Log().ErrorFormat(capTraits_.cappedLine, {cooldown});
        else
            Log().WarnFormat(capTraits_.cappedLine, {cooldown});
        Capped.Raise();
    } else if (AutoLoadAfterClose()) {
        Load();
    }
}

void CappedFullScreenAd::OnClosed() {
    // Read once, so the cap and the load below follow the same answer even if a Closed handler
    // changes the settings.
    const bool autoLoad = AutoLoadAfterClose();
    if (autoLoad) {
        CapFor(&ShowCapTraits::showCap);
        Log().Debug(capTraits_.nextShowTimeLine + NextShowTime().ToInvariantString());
    }
    UncoverBanner();
    Closed.Raise(true);
    if (autoLoad) {
        Log().Debug(capTraits_.loadAfterCloseLine);
        Load();
    }
}

} // namespace services
