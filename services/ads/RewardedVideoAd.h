#pragma once

#include "services/ads/IAdFullScreen.h"
#include "services/ads/KestrowAd.h"

#include <functional>

namespace services {

/// `Kestrow::RewardedVideo()`: stays enabled with no-ads, shows without a gate, and runs the
/// callbacks of the last `Show` when the video closes (watched or aborted) or fails to show.
class RewardedVideoAd : public KestrowAd<IAdFullScreen> {
public:
    using Callback = std::function<void()>;

    RewardedVideoAd();

    using KestrowAd::Show;
    void Show(const std::optional<std::string>& adTag) override;
    /// Replaces the stored callbacks and asks the service's video to show; without a service
    /// video only the callbacks are stored. Callers check `IsLoaded` first.
    void Show(Callback onSuccessCallback, Callback onFailCallback = {},
              const std::optional<std::string>& adTag = std::nullopt);

protected:
    IAdFullScreen* ServiceAd() const override;
    void SubscribeFormatEvents(IAdFullScreen& service) override;
    void OnServiceShown(const AdDTO& ad) override;

private:
    void OnClosed(bool watched);
    void OnFailedToShow();
    void LoadAfterClose();

    Callback onWatched_;
    Callback onAborted_;
};

} // namespace services
