#pragma once

#include "services/ads/IAdCapHandler.h"
#include "services/ads/IAdFullScreen.h"
#include "services/ads/KestrowAd.h"

namespace services {

/// What a capped full-screen object (interstitial, app open) names and reads.
struct ShowCapTraits {
    /// The store key of the next-show time.
    std::string storeKey;
    /// "InterstitialAdNextShowTime is ".
    std::string nextShowTimeLine;
    int KestrowConfig::*firstSessionCap;
    int KestrowConfig::*showCap;
    bool KestrowConfig::*autoLoadAfterClose;
    /// The line of a show failed while capped, with the cooldown as {0}, and its level.
    std::string cappedLine;
    bool cappedLineIsError = false;
    /// The Debug line before the load after a close.
    std::string loadAfterCloseLine;
};

/// A full-screen object with a show cap: the earliest time of the next show, persisted in the
/// module's store, set in the first session at initialisation and after every close.
class CappedFullScreenAd : public KestrowAd<IAdFullScreen>, public IAdCapHandler {
public:
    bool IsCapped() const override { return Cooldown() > 0; }
    double Cooldown() const override;
    /// The stored time; now when none is stored.
    engine::DateTime NextShowTime() const override;
    void SetNextShowTime(engine::DateTime time) override;

protected:
    CappedFullScreenAd(KestrowAdTraits traits, ShowCapTraits capTraits);

    void SubscribeFormatEvents(IAdFullScreen& service) override;
    void OnInitialized() override;
    /// Raises `FailedToShow`; while capped logs the capped line and raises `Capped`, otherwise
    /// loads again when the settings say so.
    void OnFailedToShow();

private:
    void OnClosed();
    /// Next show = now + the setting that `cap` names.
    void CapFor(int KestrowConfig::*ShowCapTraits::*cap);
    bool AutoLoadAfterClose() const;

    ShowCapTraits capTraits_;
};

} // namespace services
