/*
 * Plays the ad SDK from scenario values: SDK calls are written to a log, and starts, loads and
 * shows schedule callbacks on the main loop. The full-screen formats share Load and Show, the view
 * formats share CreateView and ShowView, and each call passes the format record whose events are
 * raised. A full-screen ad must be loaded before it is shown, and showing uses it up; a view stays
 * loaded until it is created again or destroyed. Log, ready ads, extras and views are one
 * process-wide state behind a single mutex, keyed by ad unit id alone.
 */
#include "sdk/applovin/MaxSdk.h"

#include "engine/math/NumberAs.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"
#include "sdk/SdkTrace.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace sdk {

namespace max_sdk {

constexpr const char* kSection = "applovin";

/// One full-screen format: its callbacks and the SDK's format name.
struct Format {
    MaxFullScreenCallbacks callbacks;
    const char* name;
    const char* loadCall;
    const char* showCall;
    // Empty for app open ads, which have no local extra parameter call here.
    const char* extraCall;
    // Gates the reward callback in Show; the other full-screen formats go straight to hidden.
    bool rewarded;
};

/// One view format: its callbacks, the SDK's format name and what each created view is at.
struct ViewFormat {
    MaxViewCallbacks callbacks;
    const char* name;
};

/// A created banner or MREC view; a new creation or a destroy makes pending loads stale.
struct View {
    // Goes up by one at each create and destroy. A load remembers the number it started with and
    // gives up if the view has moved on: created at 1, destroyed at 2, so the load carrying 1 is
    // dropped.
    int generation = 0;
    // True from a filled load until the next create or destroy; ShowView pays an impression only
    // while it is set.
    bool loaded = false;
    // Set whole at creation and kept after a destroy; SetBannerWidth changes the width alone.
    MaxSdk::Rect layout;
};

// The mutex guards the four containers below and is not recursive. Code that holds it must not
// call Record, IsReady or SetReady, which lock it themselves, nor raise an event, since a handler
// may call back into the SDK.
struct State {
    std::mutex mutex;
    std::vector<std::string> calls;
    // Ids of full-screen units with an ad to show. Being a set, it holds one ad per unit: two
    // loads in a row still allow one show. The formats share it, so an id must not serve two of
    // them.
    std::set<std::string> ready;
    // Unit id, then key, then value; a later value for the same key replaces the earlier one, and
    // a show does not use them up.
    std::map<std::string, std::map<std::string, std::string>> extras;
    // Banners and MRECs share this map. Entries outlive a destroy so that their generation keeps
    // counting.
    std::map<std::string, View> views;
};

State& Current() {
    static State state;
    return state;
}

// The record is static because delayed callbacks capture it by reference and run long after the
// call that scheduled them has returned. The same holds for the other format records.
Format& Interstitial() {
    static Format format{{}, "INTER", "LoadInterstitial", "ShowInterstitial",
                         "SetInterstitialLocalExtraParameter", false};
    return format;
}

Format& Rewarded() {
    static Format format{{}, "REWARDED", "LoadRewardedAd", "ShowRewardedAd",
                         "SetRewardedAdLocalExtraParameter", true};
    return format;
}

Format& AppOpen() {
    static Format format{{}, "APPOPEN", "LoadAppOpenAd", "ShowAppOpenAd", "", false};
    return format;
}

ViewFormat& Banner() {
    static ViewFormat format{{}, "BANNER"};
    return format;
}

ViewFormat& Mrec() {
    static ViewFormat format{{}, "MREC"};
    return format;
}

MaxSdkEvent<MaxSdkConfiguration>& SdkInitialized() {
    static MaxSdkEvent<MaxSdkConfiguration> event;
    return event;
}

void Record(std::string call) {
    // The trace comes first because the text is moved into the call list below.
    SdkTrace::RecordLine("MaxSdk", call);
    std::lock_guard lock(Current().mutex);
    Current().calls.push_back(std::move(call));
}

bool IsReady(const std::string& adUnitId) {
    std::lock_guard lock(Current().mutex);
    return Current().ready.count(adUnitId) > 0;
}

void SetReady(const std::string& adUnitId, bool ready) {
    std::lock_guard lock(Current().mutex);
    // Adding a ready unit again or erasing an unknown one changes nothing, so callers need not
    // check first.
    if (ready) Current().ready.insert(adUnitId);
    else Current().ready.erase(adUnitId);
}

// Reads a string from the scenario. A value of another type counts as missing: a countryCode given
// as a number still yields "US".
std::string Text(const char* key, const char* fallback) {
    const auto& section = Scenario::Section(kSection);
    if (auto it = section.find(key); it != section.end() && it->is_string())
        return it->get<std::string>();
    return fallback;
}

// A missing list, or one that is not an array, means that every unit fills. Load and CreateView
// ask when the load ends, so a scenario changed in the meantime still decides the outcome.
bool NoFill(const std::string& adUnitId) {
    const auto& section = Scenario::Section(kSection);
    auto it = section.find("noFillUnits");
    return it != section.end() && it->is_array() &&
           std::find(it->begin(), it->end(), adUnitId) != it->end();
}

// Describes an ad from the scenario as it stands at this moment. The placement and creative ids
// are derived from the unit id, so "abc" gives "abc-placement" and "abc-creative".
MaxAdInfo AdInfo(const char* format, const std::string& adUnitId, const std::string& placement) {
    MaxAdInfo info;
    info.AdUnitIdentifier = adUnitId;
    info.AdFormat = format;
    info.NetworkName = Text("networkName", "AppLovin");
    info.NetworkPlacement = adUnitId + "-placement";
    info.Placement = placement;
    info.CreativeIdentifier = adUnitId + "-creative";
    info.Revenue = Scenario::Number(kSection, "revenue", 0.001);
    const double latency = std::round(Scenario::Number(kSection, "loadSeconds", 1) * 1000);
    // Rounded to whole milliseconds first: 0.0126 seconds is 12.6, reported as 13. If the number
    // does not convert, 1000 stands in, which matches the default load time of one second.
    info.WaterfallInfo.LatencyMillis = engine::NumberAs<std::int64_t>(latency).value_or(1000);
    return info;
}

/// Runs `deliver` on a thread of the SDK's own after `seconds` of the main loop.
void DeliverAfter(double seconds, std::function<void()> deliver) {
    engine::Scheduler::Current().CallAfter(seconds, [deliver = std::move(deliver)] {
        // Joining at once makes the main loop wait, so handlers see a foreign thread but do not
        // run alongside main loop code. A handler must therefore not wait for the main loop, which
        // would deadlock, nor let an exception escape, which would end the process.
        std::thread(deliver).join();
    });
}

void Load(Format& format, const std::string& adUnitId) {
    Record(std::string(format.loadCall) + "(" + adUnitId + ")");
    const double seconds = Scenario::Number(kSection, "loadSeconds", 1);
    // The unit id is copied because the caller's string may be gone by the time the load ends.
    DeliverAfter(seconds, [&format, adUnitId] {
        // A failed load leaves the ready set alone, so an ad loaded earlier for this unit can
        // still be shown.
        if (NoFill(adUnitId)) {
            format.callbacks.OnAdLoadFailedEvent.Raise(adUnitId,
                                                       MaxErrorInfo{MaxSdk::kNoFill, "No Fill"});
            return;
        }
        // Marked ready before the event, so a handler can show the ad straight away.
        SetReady(adUnitId, true);
        format.callbacks.OnAdLoadedEvent.Raise(adUnitId, AdInfo(format.name, adUnitId, ""));
    });
}

void Show(Format& format, const std::string& adUnitId, const std::string& placement,
          const std::string& customData) {
    Record(std::string(format.showCall) + "(" + adUnitId + ", " + placement + ", " + customData +
           ")");
    // Taken once at the call, so the callbacks of one show agree on revenue, network and
    // placement.
    const auto info = AdInfo(format.name, adUnitId, placement);
    // The failure also arrives as a callback, not from within the call. It keeps the ready mark,
    // so an ad that failed through showFails can be tried again without a new load.
    if (!IsReady(adUnitId) || Scenario::Flag(kSection, "showFails", false)) {
        DeliverAfter(0, [&format, adUnitId, info] {
            format.callbacks.OnAdDisplayFailedEvent.Raise(
                adUnitId, MaxErrorInfo{MaxSdk::kNotReady, "Ad not ready"}, info);
        });
        return;
    }
    // Used up at the call and not when displayed: a second show in the same frame fails with
    // kNotReady.
    SetReady(adUnitId, false);
    DeliverAfter(0, [&format, adUnitId, info] {
        format.callbacks.OnAdDisplayedEvent.Raise(adUnitId, info);
        format.callbacks.OnAdRevenuePaidEvent.Raise(adUnitId, info);
    });
    // Built for all formats but raised for rewarded ones only. Label and amount are fixed here,
    // while rewardGranted is read when the ad closes.
    const MaxReward reward{Text("rewardLabel", "coins"),
                           Scenario::Integer(kSection, "rewardAmount", 1)};
    DeliverAfter(Scenario::Number(kSection, "showSeconds", 0), [&format, adUnitId, info, reward] {
        // The reward comes before the hide within one delivery, so a hidden handler can already
        // tell whether the user earned it.
        if (format.rewarded && Scenario::Flag(kSection, "rewardGranted", true))
            format.callbacks.OnAdReceivedRewardEvent.Raise(adUnitId, reward, info);
        format.callbacks.OnAdHiddenEvent.Raise(adUnitId, info);
    });
}

/// Keeps a local extra parameter of a unit, recorded as the SDK call `call`.
void SetExtra(const char* call, const std::string& adUnitId, const std::string& key,
              const std::string& value) {
    // The log holds the key but not the value; LocalExtraParameters returns that. Record takes the
    // mutex itself and so must finish before the lock below.
    Record(std::string(call) + "(" + adUnitId + ", " + key + ")");
    std::lock_guard lock(Current().mutex);
    Current().extras[adUnitId][key] = value;
}

std::string Flag(bool value) { return value ? "true" : "false"; }

// Streams drop trailing zeros, which keeps the log short: 320 reads "320", where std::to_string
// would give "320.000000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Names must match exactly; a misspelt one, or one in another case, counts as Unknown.
MaxConsentDialogState ConsentDialogState() {
    const std::string name = Text("consentDialogState", "Unknown");
    if (name == "Applies") return MaxConsentDialogState::Applies;
    if (name == "DoesNotApply") return MaxConsentDialogState::DoesNotApply;
    return MaxConsentDialogState::Unknown;
}

/// Creates (or re-creates) a view at `layout`: it loads after the load time.
void CreateView(ViewFormat& format, const std::string& adUnitId, MaxSdk::Rect layout) {
    int generation = 0;
    {
        std::lock_guard lock(Current().mutex);
        // Finds the old entry when the view is created again, so its count goes on and a load
        // still under way becomes stale.
        auto& view = Current().views[adUnitId];
        generation = ++view.generation;
        view.loaded = false;
        view.layout = layout;
    }
    DeliverAfter(Scenario::Number(kSection, "loadSeconds", 1), [&format, adUnitId, generation] {
        bool noFill = false;
        {
            std::lock_guard lock(Current().mutex);
            auto& view = Current().views[adUnitId];
            // A stale load ends without any event, neither loaded nor failed.
            if (view.generation != generation) return;
            noFill = NoFill(adUnitId);
            view.loaded = !noFill;
        }
        // Raised after the lock is released, because a handler may well show or destroy the view,
        // which locks the same mutex.
        if (noFill) {
            format.callbacks.OnAdLoadFailedEvent.Raise(adUnitId,
                                                       MaxErrorInfo{MaxSdk::kNoFill, "No Fill"});
            return;
        }
        format.callbacks.OnAdLoadedEvent.Raise(adUnitId, AdInfo(format.name, adUnitId, ""));
    });
}

/// A shown view that has loaded counts an impression.
void ShowView(ViewFormat& format, const std::string& adUnitId) {
    {
        std::lock_guard lock(Current().mutex);
        // Looks up without adding an entry for an unknown unit. A show before the load has
        // finished pays nothing and is not remembered, so the view must be shown again once
        // loaded.
        auto it = Current().views.find(adUnitId);
        if (it == Current().views.end() || !it->second.loaded) return;
    }
    const auto info = AdInfo(format.name, adUnitId, "");
    DeliverAfter(0, [&format, adUnitId, info] {
        format.callbacks.OnAdRevenuePaidEvent.Raise(adUnitId, info);
    });
}

void DestroyView(const std::string& adUnitId) {
    std::lock_guard lock(Current().mutex);
    // The entry is kept on purpose. Erasing it would restart the count, and a view created again
    // would get generation 1, the same as a first load still pending, which would then pass as its
    // own.
    auto& view = Current().views[adUnitId];
    ++view.generation;
    view.loaded = false;
}

// A banner starts 320 wide, which gives a height of 50.
MaxSdk::Rect BannerFrame(float x, float y) {
    const float width = 320;
    return {x, y, width, MaxSdk::GetAdaptiveBannerHeight(width)};
}

} // namespace max_sdk

MaxSdkEvent<MaxSdkConfiguration>& MaxSdk::OnSdkInitializedEvent() {
    return max_sdk::SdkInitialized();
}

void MaxSdk::SetVerboseLogging(bool enabled) {
    max_sdk::Record("SetVerboseLogging(" + max_sdk::Flag(enabled) + ")");
}

void MaxSdk::SetSdkKey(const std::string& sdkKey) { max_sdk::Record("SetSdkKey(" + sdkKey + ")"); }

void MaxSdk::SetUserId(const std::string& userId) { max_sdk::Record("SetUserId(" + userId + ")"); }

void MaxSdk::InitializeSdk() {
    max_sdk::Record("InitializeSdk()");
    max_sdk::DeliverAfter(Scenario::Number(max_sdk::kSection, "initSeconds", 0.5), [] {
        // The configuration is read when the start ends. The event is raised even if the scenario
        // says the start failed; handlers must look at IsSuccessfullyInitialized.
        max_sdk::SdkInitialized().Raise(GetSdkConfiguration());
    });
}

MaxSdkConfiguration MaxSdk::GetSdkConfiguration() {
    return {IsInitialized(), max_sdk::ConsentDialogState(), CountryCode()};
}

void MaxSdk::SetMuted(bool muted) { max_sdk::Record("SetMuted(" + max_sdk::Flag(muted) + ")"); }

void MaxSdk::SetCreativeDebuggerEnabled(bool enabled) {
    max_sdk::Record("SetCreativeDebuggerEnabled(" + max_sdk::Flag(enabled) + ")");
}

void MaxSdk::ShowMediationDebugger() { max_sdk::Record("ShowMediationDebugger()"); }

void MaxSdk::SetHasUserConsent(bool hasUserConsent) {
    max_sdk::Record("SetHasUserConsent(" + max_sdk::Flag(hasUserConsent) + ")");
}

// Comes from the scenario and does not depend on InitializeSdk having run: by default it is true
// from the outset.
bool MaxSdk::IsInitialized() {
    return Scenario::Flag(max_sdk::kSection, "initialized", true);
}

std::string MaxSdk::CountryCode() {
    return max_sdk::Text("countryCode", "US");
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) {
    return max_sdk::IsReady(adUnitId);
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) {
    max_sdk::Load(max_sdk::Interstitial(), adUnitId);
}

void MaxSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                              const std::string& customData) {
    max_sdk::Show(max_sdk::Interstitial(), adUnitId, placement, customData);
}

void MaxSdk::SetInterstitialLocalExtraParameter(const std::string& adUnitId,
                                                const std::string& key, const std::string& value) {
    max_sdk::SetExtra(max_sdk::Interstitial().extraCall, adUnitId, key, value);
}

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) {
    return max_sdk::IsReady(adUnitId);
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    max_sdk::Load(max_sdk::Rewarded(), adUnitId);
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                            const std::string& customData) {
    max_sdk::Show(max_sdk::Rewarded(), adUnitId, placement, customData);
}

void MaxSdk::SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                              const std::string& value) {
    max_sdk::SetExtra(max_sdk::Rewarded().extraCall, adUnitId, key, value);
}

bool MaxSdk::IsAppOpenAdReady(const std::string& adUnitId) { return max_sdk::IsReady(adUnitId); }

void MaxSdk::LoadAppOpenAd(const std::string& adUnitId) {
    max_sdk::Load(max_sdk::AppOpen(), adUnitId);
}

void MaxSdk::ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                           const std::string& customData) {
    max_sdk::Show(max_sdk::AppOpen(), adUnitId, placement, customData);
}

MaxFullScreenCallbacks& MaxSdk::AppOpenCallbacks() { return max_sdk::AppOpen().callbacks; }

void MaxSdk::CreateMRec(const std::string& adUnitId, MaxBannerPosition position) {
    max_sdk::Record("CreateMRec(" + adUnitId + ", " + std::to_string(static_cast<int>(position)) +
                    ")");
    // The position reaches only the log, as its number (BottomCenter is 7); the frame is always
    // 300 by 250 at the origin.
    max_sdk::CreateView(max_sdk::Mrec(), adUnitId, {0, 0, 300, 250});
}

void MaxSdk::SetMRecCustomData(const std::string& adUnitId, const std::string& customData) {
    max_sdk::Record("SetMRecCustomData(" + adUnitId + ", " + customData + ")");
}

void MaxSdk::SetMRecPlacement(const std::string& adUnitId, const std::string& placement) {
    max_sdk::Record("SetMRecPlacement(" + adUnitId + ", " + placement + ")");
}

void MaxSdk::ShowMRec(const std::string& adUnitId) {
    max_sdk::Record("ShowMRec(" + adUnitId + ")");
    max_sdk::ShowView(max_sdk::Mrec(), adUnitId);
}

// Leaves the view loaded, so showing it again pays another impression. HideBanner does the same.
void MaxSdk::HideMRec(const std::string& adUnitId) { max_sdk::Record("HideMRec(" + adUnitId + ")"); }

void MaxSdk::DestroyMRec(const std::string& adUnitId) {
    max_sdk::Record("DestroyMRec(" + adUnitId + ")");
    max_sdk::DestroyView(adUnitId);
}

MaxViewCallbacks& MaxSdk::MRecCallbacks() { return max_sdk::Mrec().callbacks; }

void MaxSdk::CreateBanner(const std::string& adUnitId, MaxBannerPosition position) {
    max_sdk::Record("CreateBanner(" + adUnitId + ", " +
                    std::to_string(static_cast<int>(position)) + ")");
    // As with an MREC, the position is only logged and the frame starts at the origin.
    max_sdk::CreateView(max_sdk::Banner(), adUnitId, max_sdk::BannerFrame(0, 0));
}

void MaxSdk::CreateBanner(const std::string& adUnitId, float x, float y) {
    max_sdk::Record("CreateBanner(" + adUnitId + ", " + max_sdk::Number(x) + ", " +
                    max_sdk::Number(y) + ")");
    max_sdk::CreateView(max_sdk::Banner(), adUnitId, max_sdk::BannerFrame(x, y));
}

void MaxSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    max_sdk::Record("SetBannerWidth(" + adUnitId + ", " + max_sdk::Number(width) + ")");
    std::lock_guard lock(max_sdk::Current().mutex);
    // The height keeps its value from creation, and creating the banner again puts the width back
    // to 320. For an unknown unit this adds an entry that is not loaded.
    max_sdk::Current().views[adUnitId].layout.width = width;
}

void MaxSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                     const std::string& value) {
    max_sdk::Record("SetBannerExtraParameter(" + adUnitId + ", " + key + ", " + value + ")");
}

void MaxSdk::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                          const std::string& value) {
    max_sdk::SetExtra("SetBannerLocalExtraParameter", adUnitId, key, value);
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    // The four components form one argument, parted by spaces: opaque black is "0 0 0 1".
    max_sdk::Record("SetBannerBackgroundColor(" + adUnitId + ", " + max_sdk::Number(color.r) +
                    " " + max_sdk::Number(color.g) + " " + max_sdk::Number(color.b) + " " +
                    max_sdk::Number(color.a) + ")");
}

void MaxSdk::SetBannerCustomData(const std::string& adUnitId, const std::string& customData) {
    max_sdk::Record("SetBannerCustomData(" + adUnitId + ", " + customData + ")");
}

void MaxSdk::SetBannerPlacement(const std::string& adUnitId, const std::string& placement) {
    max_sdk::Record("SetBannerPlacement(" + adUnitId + ", " + placement + ")");
}

void MaxSdk::ShowBanner(const std::string& adUnitId) {
    max_sdk::Record("ShowBanner(" + adUnitId + ")");
    max_sdk::ShowView(max_sdk::Banner(), adUnitId);
}

void MaxSdk::HideBanner(const std::string& adUnitId) {
    max_sdk::Record("HideBanner(" + adUnitId + ")");
}

void MaxSdk::DestroyBanner(const std::string& adUnitId) {
    max_sdk::Record("DestroyBanner(" + adUnitId + ")");
    max_sdk::DestroyView(adUnitId);
}

MaxSdk::Rect MaxSdk::GetBannerLayout(const std::string& adUnitId) {
    std::lock_guard lock(max_sdk::Current().mutex);
    // Returns a copy made under the lock; a unit that was never created gives a frame of zeros.
    return max_sdk::Current().views[adUnitId].layout;
}

MaxViewCallbacks& MaxSdk::BannerCallbacks() { return max_sdk::Banner().callbacks; }

float MaxSdk::GetScreenDensity() {
    // Turns layout units into pixels: at the default 2.625, a banner 320 wide covers 840 pixels.
    return static_cast<float>(Scenario::Number(max_sdk::kSection, "screenDensity", 2.625));
}

// The limit is inclusive: 728 gives 90, 727 gives 50.
float MaxSdk::GetAdaptiveBannerHeight(float width) { return width >= 728 ? 90.f : 50.f; }

MaxFullScreenCallbacks& MaxSdk::InterstitialCallbacks() {
    return max_sdk::Interstitial().callbacks;
}

MaxFullScreenCallbacks& MaxSdk::RewardedCallbacks() {
    return max_sdk::Rewarded().callbacks;
}

std::vector<std::string> MaxSdk::Calls() {
    std::lock_guard lock(max_sdk::Current().mutex);
    // A copy, so the caller can walk it while further calls are recorded.
    return max_sdk::Current().calls;
}

std::map<std::string, std::string> MaxSdk::LocalExtraParameters(const std::string& adUnitId) {
    std::lock_guard lock(max_sdk::Current().mutex);
    return max_sdk::Current().extras[adUnitId];
}

// Raises no event and logs nothing; the owner finds out by asking whether the ad is ready, or when
// the next show fails with kNotReady.
void MaxSdk::Expire(const std::string& adUnitId) {
    max_sdk::SetReady(adUnitId, false);
}

void MaxSdk::Reset() {
    {
        std::lock_guard lock(max_sdk::Current().mutex);
        max_sdk::Current().calls.clear();
        max_sdk::Current().ready.clear();
        max_sdk::Current().extras.clear();
        max_sdk::Current().views.clear();
    }
    // Done outside the lock, as each event guards its handlers with a mutex of its own.
    max_sdk::Interstitial().callbacks.Clear();
    max_sdk::Rewarded().callbacks.Clear();
    max_sdk::AppOpen().callbacks.Clear();
    max_sdk::Banner().callbacks.Clear();
    max_sdk::Mrec().callbacks.Clear();
    max_sdk::SdkInitialized().Clear();
}

} // namespace sdk
