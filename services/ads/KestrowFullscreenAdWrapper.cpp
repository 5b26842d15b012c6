/*
 * Chooses which fullscreen ad answers a rewarded-video request by comparing the eCPMs of ads that
 * were obtained and not yet shown. Initialize subscribes to the ad events, which keep two eCPM
 * maps current in one shared state. ShowFullscreenAd reads those maps and either hands the
 * callbacks straight to the rewarded video or parks them in the state for an interstitial.
 * EndRequest releases the parked callbacks when that interstitial closes or fails. Until
 * Initialize has run with the wrapper enabled, requests go directly to the rewarded video.
 */
#include "services/ads/KestrowFullscreenAdWrapper.h"

#include "framework/core/StaticState.h"
#include "framework/log/LogManager.h"
#include "services/ads/InterstitialAd.h"
#include "services/ads/RewardedVideoAd.h"
#include "services/analytics/Pellmor.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace services {

namespace kestrow_fullscreen_ad_wrapper {

struct WrapperState {
    bool initialized = false;
    // True while an interstitial stands in for a rewarded video; EndRequest uses it to ignore
    // interstitials shown for other reasons.
    bool interForRewardedShown = false;
    std::int64_t interstitialForRewardedCount = 0;
    // eCPM by ad UID, for ads obtained but not yet shown.
    std::map<std::string, double> interstitialDict;
    std::map<std::string, double> rewardedVideoDict;
    KestrowFullscreenAdWrapper::Callback successCallback;
    KestrowFullscreenAdWrapper::Callback failureCallback;
};

// The state lives on the heap and is not freed; the registered reset overwrites it in place, so
// references to it stay valid.
WrapperState& State() {
    static auto* state = [] {
        auto* made = new WrapperState();
        framework::StaticState::Register([made] { *made = WrapperState{}; });
        return made;
    }();
    return *state;
}

const framework::Logger& Log() {
    static const auto logger =
        framework::LogManager::GetLogger(KestrowFullscreenAdWrapper::kLoggerName);
    return *logger;
}

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

// The search starts from 0, so an empty map counts as an eCPM of 0.
double Highest(const std::map<std::string, double>& ecpms) {
    double highest = 0;
    for (const auto& [uid, ecpm] : ecpms) highest = std::max(highest, ecpm);
    return highest;
}

void Remember(std::map<std::string, double>& ecpms, const AdDTO& ad) {
    Log().Debug("Ad Data - " + ad.UID + ":\n" + "  Creative ID: " + ad.CreativeId + "\n" +
                "  Ecpm: " + framework::TextValue(ad.Ecpm()).Text() + "\n" +
                "  Start Loading Time: " + ad.StartLoadingTime.ToInvariantString() + "\n" +
                "  End Loading Time: " + ad.EndLoadingTime.ToInvariantString() + "\n" +
                "  Ad Format: " + ad.Format + "\n");
    // A second record with the same UID replaces the earlier eCPM.
    ecpms[ad.UID] = ad.Ecpm();
}

void Forget(std::map<std::string, double>& ecpms, const char* kind, const AdDTO& ad) {
    Log().Debug(std::string(kind) + ad.UID + " was shown by Kestrow. Removing from dictionary.");
    // A shown ad must stop influencing Highest; erasing a UID that was not recorded has no effect.
    ecpms.erase(ad.UID);
}

} // namespace kestrow_fullscreen_ad_wrapper

void KestrowFullscreenAdWrapper::Initialize() {
    namespace wrapper = kestrow_fullscreen_ad_wrapper;
    // A missing config counts as disabled. `initialized` then stays false, which sends
    // ShowFullscreenAd down its fallback path.
    const auto config = Kestrow::Config();
    if (!config || !config->FullscreenAdWrapperEnabled) {
        wrapper::Log().Info("Not initializing KestrowFullscreenAdWrapper because it is disabled in "
                            "the config. Requests will fallback to rewarded video...");
        return;
    }
    auto& state = wrapper::State();
    state.initialized = true;
    state.interstitialDict.clear();
    state.rewardedVideoDict.clear();
    auto& interstitial = Kestrow::Interstitial();
    auto& rewarded = Kestrow::RewardedVideo();
    interstitial.Shown.Subscribe([](const AdDTO& ad) {
        wrapper::Forget(wrapper::State().interstitialDict, "Interstitial ", ad);
    });
    rewarded.Shown.Subscribe([](const AdDTO& ad) {
        wrapper::Forget(wrapper::State().rewardedVideoDict, "Rewarded Video ", ad);
    });
    // Closing counts as success whatever the event's flag says. The rewarded video gets no such
    // handlers here, because its Show takes the callbacks itself.
    interstitial.Closed.Subscribe([](bool) { EndRequest(true); });
    interstitial.FailedToShow.Subscribe([] { EndRequest(false); });
    interstitial.AdDataObtained.Subscribe(
        [](const AdDTO& ad) { wrapper::Remember(wrapper::State().interstitialDict, ad); });
    rewarded.AdDataObtained.Subscribe(
        [](const AdDTO& ad) { wrapper::Remember(wrapper::State().rewardedVideoDict, ad); });
}

void KestrowFullscreenAdWrapper::EndRequest(bool succeeded) {
    auto& state = kestrow_fullscreen_ad_wrapper::State();
    if (!state.interForRewardedShown) return;
    // The callback is copied and the state cleared before the call: a callback that starts a new
    // request would otherwise have its fresh callbacks wiped.
    auto callback = succeeded ? state.successCallback : state.failureCallback;
    state.interForRewardedShown = false;
    state.successCallback = nullptr;
    state.failureCallback = nullptr;
    if (callback) callback();
}

void KestrowFullscreenAdWrapper::ShowFullscreenAd(Callback success, Callback fail,
                                                  const std::optional<std::string>& adTag) {
    namespace wrapper = kestrow_fullscreen_ad_wrapper;
    auto& state = wrapper::State();
    if (!state.initialized) {
        wrapper::Log().Error("Attempted to use ApplovinFullscreenAd ad when not initialized. "
                             "Falling back to rewarded video.");
        Kestrow::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
        return;
    }
    const double maxI = wrapper::Highest(state.interstitialDict);
    const double maxR = wrapper::Highest(state.rewardedVideoDict);
    const bool rewardedVideoLoaded = Kestrow::RewardedVideo().IsLoaded();
    const bool interstitialLoaded = Kestrow::Interstitial().IsLoaded();
    // A tie favours the rewarded video, including 0 against 0 when neither map has entries.
    const bool rewardedRevenueIsHigher = maxI <= maxR;
    const auto config = Kestrow::Config();
    // With a limit of 3 and a higher-paying interstitial, counts 0, 1 and 2 still allow the
    // interstitial; at 3 a loaded rewarded video is forced and the count restarts. Without a
    // config the limit is 0, so a loaded rewarded video wins every time.
    const bool countExceeded = state.interstitialForRewardedCount >=
                               (config ? config->FullscreenAdWrapperIntersBeforeForcedRewarded : 0);
    // False whenever the rewarded video is not loaded, so a request with neither ad loaded also
    // takes the interstitial path.
    const bool pickRewarded =
        rewardedVideoLoaded && (rewardedRevenueIsHigher || countExceeded || !interstitialLoaded);
    const char* decision =
        rewardedVideoLoaded && (rewardedRevenueIsHigher || countExceeded)
            ? "  Decision: Pick Rewarded because it has higher revenue or Interstitial for "
              "Rewarded count exceeded.\n"
        : rewardedVideoLoaded && !interstitialLoaded
            ? "  Decision: Pick Rewarded because Interstitial is not loaded.\n"
            : "  Decision: Pick Interstitial.\n";
    wrapper::Log().Debug(std::string("Request Context:\n") + "  Rewarded Video Loaded: " +
                         wrapper::TrueOrFalse(rewardedVideoLoaded) + "\n" +
                         "  Interstitial Loaded: " + wrapper::TrueOrFalse(interstitialLoaded) +
                         "\n" + "  Rewarded Revenue Higher: " +
                         wrapper::TrueOrFalse(rewardedRevenueIsHigher) + "\n" +
                         "  Interstitial For Rewarded Count Exceeded: " +
                         wrapper::TrueOrFalse(countExceeded) + "\n" + decision);
    if (pickRewarded) {
        state.interstitialForRewardedCount = 0;
        Kestrow::RewardedVideo().Show(std::move(success), std::move(fail), adTag);
    } else {
        ShowInterstitialFor(std::move(success), std::move(fail), adTag, maxI, maxR,
                            rewardedVideoLoaded);
    }
}

void KestrowFullscreenAdWrapper::ShowInterstitialFor(Callback success, Callback fail,
                                                     const std::optional<std::string>& adTag,
                                                     double maxI, double maxR,
                                                     bool rewardedVideoLoaded) {
    auto& state = kestrow_fullscreen_ad_wrapper::State();
    // Callbacks and flag are stored before Show, so an event raised during that call already finds
    // the request pending.
    state.successCallback = std::move(success);
    state.failureCallback = std::move(fail);
    state.interForRewardedShown = true;
    ++state.interstitialForRewardedCount;
    // Reports the swap with the eCPMs the decision was based on, not values read after the show.
    if (auto firebase = Pellmor::Service<IFirebaseAnalyticsService>())
        firebase->SendCustom("ad_format_repurpose",
                             AnalyticsParameters{{"request_format", "rewarded_video"},
                                                 {"displayed_format", "interstitial"},
                                                 {"ecpm_interstitial", maxI},
                                                 {"ecpm_rewardedVideo", maxR},
                                                 {"rewarded_video_loaded",
                                                  rewardedVideoLoaded ? "True" : "False"}});
    auto& interstitial = Kestrow::Interstitial();
    // A show the interstitial refuses without raising Closed or FailedToShow (disabled, or
    // already showing) would leave the request pending: end it through `fail` at once.
    const bool refused = !interstitial.Enabled() || interstitial.IsShowing();
    // `refused` is read before this call, since afterwards IsShowing could be true because of this
    // very show.
    interstitial.Show(adTag);
    // If Show already ended the request through an event, the pending flag is clear and this does
    // nothing.
    if (refused) EndRequest(false);
}

} // namespace services
