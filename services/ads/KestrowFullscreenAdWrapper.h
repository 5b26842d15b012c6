#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

/// Serves a request for a rewarded video with the rewarded video or, when that pays less than
/// the best loaded interstitial or is not loaded, with an interstitial; at most
/// `FullscreenAdWrapperIntersBeforeForcedRewarded` requests in a row go to interstitials while
/// the rewarded video is loaded.
class KestrowFullscreenAdWrapper {
public:
    static constexpr const char* kLoggerName = "Kestrow-FullscreenAdWrapper";
    using Callback = std::function<void()>;

    /// Called once by the ad module's start; does nothing when the wrapper is disabled.
    static void Initialize();
    /// Serves one request: `success` once the chosen ad closed, `fail` when it could not show.
    static void ShowFullscreenAd(Callback success, Callback fail,
                                 const std::optional<std::string>& adTag = std::nullopt);

private:
    static void ShowInterstitialFor(Callback success, Callback fail,
                                    const std::optional<std::string>& adTag, double maxI,
                                    double maxR, bool rewardedVideoLoaded);
    static void EndRequest(bool succeeded);
};

} // namespace services
