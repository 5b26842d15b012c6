/*
 * Passes a show request to the service's video and turns the events that come back into callbacks,
 * public events and the next load. Closing and failing share one order: run the stored callback,
 * raise the event, drop both callbacks, then perhaps load again.
 */
#include "services/ads/RewardedVideoAd.h"

namespace services {

RewardedVideoAd::RewardedVideoAd()
    : KestrowAd({"Rewarded Video", "RewardedVideoAd", false,
                 &KestrowConfig::RewardedVideoEcpmEventThresholds,
                 &KestrowConfig::RewardedVideoCumulativeRevenueEventThresholds,
                 &KestrowConfig::CustomRewardedVideoRevenueEventsToFirebase,
                 &Kestrow::CountRewardedImpression}) {}

IAdFullScreen* RewardedVideoAd::ServiceAd() const {
    auto* service = Kestrow::Service();
    return service ? service->RewardedVideo() : nullptr;
}

void RewardedVideoAd::Show(const std::optional<std::string>& adTag) { Show({}, {}, adTag); }

void RewardedVideoAd::Show(Callback onSuccessCallback, Callback onFailCallback,
                           const std::optional<std::string>& adTag) {
    // Stored before the service is asked to show, so an event raised during that call already
    // finds them.
    onWatched_ = std::move(onSuccessCallback);
    onAborted_ = std::move(onFailCallback);
    if (auto* service = ServiceAd()) service->Show(adTag);
}

void RewardedVideoAd::SubscribeFormatEvents(IAdFullScreen& service) {
    service.FailedToShow.Subscribe([this] { OnFailedToShow(); });
    service.Closed.Subscribe([this](bool watched) { OnClosed(watched); });
}

void RewardedVideoAd::OnServiceShown(const AdDTO& ad) {
    Shown.Raise(ad);
    CoverBanner();
}

void RewardedVideoAd::OnClosed(bool watched) {
    if (auto& callback = watched ? onWatched_ : onAborted_) {
        // Runs a copy, because a callback that calls Show assigns to the stored function while it
        // is still executing.
        auto run = callback;
        run();
    }
    UncoverBanner();
    Closed.Raise(watched);
    onWatched_ = nullptr;
    onAborted_ = nullptr;
    LoadAfterClose();
}

void RewardedVideoAd::OnFailedToShow() {
    if (onAborted_) {
        auto run = onAborted_;
        run();
    }
    FailedToShow.Raise();
    onWatched_ = nullptr;
    onAborted_ = nullptr;
    LoadAfterClose();
}

// Without a module configuration nothing is loaded, the same as with the setting switched off.
void RewardedVideoAd::LoadAfterClose() {
    const auto config = Kestrow::Config();
    if (!config || !config->AutoLoadRewardedVideoAfterClose) return;
    Log().Debug(
        "AutoLoadRewardedVideoAfterClose is enabled. Loading rewarded video automatically.");
    Load();
}

} // namespace services
