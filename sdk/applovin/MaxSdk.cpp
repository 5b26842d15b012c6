#include "sdk/applovin/MaxSdk.h"

#include "engine/routine/Scheduler.h"
#include "sdk/Scenario.h"

#include <algorithm>
#include <mutex>
#include <set>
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
    const char* extraCall;
    bool rewarded;
};

struct State {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::set<std::string> ready;
    std::map<std::string, std::map<std::string, std::string>> extras;
};

State& Current() {
    static State state;
    return state;
}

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

void Record(std::string call) {
    std::lock_guard lock(Current().mutex);
    Current().calls.push_back(std::move(call));
}

bool IsReady(const std::string& adUnitId) {
    std::lock_guard lock(Current().mutex);
    return Current().ready.count(adUnitId) > 0;
}

void SetReady(const std::string& adUnitId, bool ready) {
    std::lock_guard lock(Current().mutex);
    if (ready) Current().ready.insert(adUnitId);
    else Current().ready.erase(adUnitId);
}

std::string Text(const char* key, const char* fallback) {
    const auto& section = Scenario::Section(kSection);
    if (auto it = section.find(key); it != section.end() && it->is_string())
        return it->get<std::string>();
    return fallback;
}

bool NoFill(const std::string& adUnitId) {
    const auto& section = Scenario::Section(kSection);
    auto it = section.find("noFillUnits");
    return it != section.end() && it->is_array() &&
           std::find(it->begin(), it->end(), adUnitId) != it->end();
}

MaxAdInfo AdInfo(const Format& format, const std::string& adUnitId, const std::string& placement) {
    MaxAdInfo info;
    info.AdUnitIdentifier = adUnitId;
    info.AdFormat = format.name;
    info.NetworkName = Text("networkName", "AppLovin");
    info.NetworkPlacement = adUnitId + "-placement";
    info.Placement = placement;
    info.CreativeIdentifier = adUnitId + "-creative";
    info.Revenue = Scenario::Number(kSection, "revenue", 0.001);
    info.WaterfallInfo.LatencyMillis =
        static_cast<std::int64_t>(Scenario::Number(kSection, "loadSeconds", 1) * 1000);
    return info;
}

/// Runs `deliver` on a thread of the SDK's own after `seconds` of the main loop.
void DeliverAfter(double seconds, std::function<void()> deliver) {
    engine::Scheduler::Current().CallAfter(seconds, [deliver = std::move(deliver)] {
        std::thread(deliver).join();
    });
}

void Load(Format& format, const std::string& adUnitId) {
    Record(std::string(format.loadCall) + "(" + adUnitId + ")");
    const double seconds = Scenario::Number(kSection, "loadSeconds", 1);
    DeliverAfter(seconds, [&format, adUnitId] {
        if (NoFill(adUnitId)) {
            format.callbacks.OnAdLoadFailedEvent.Raise(adUnitId,
                                                       MaxErrorInfo{MaxSdk::kNoFill, "No Fill"});
            return;
        }
        SetReady(adUnitId, true);
        format.callbacks.OnAdLoadedEvent.Raise(adUnitId, AdInfo(format, adUnitId, ""));
    });
}

void Show(Format& format, const std::string& adUnitId, const std::string& placement,
          const std::string& customData) {
    Record(std::string(format.showCall) + "(" + adUnitId + ", " + placement + ", " + customData +
           ")");
    const auto info = AdInfo(format, adUnitId, placement);
    if (!IsReady(adUnitId) || Scenario::Flag(kSection, "showFails", false)) {
        DeliverAfter(0, [&format, adUnitId, info] {
            format.callbacks.OnAdDisplayFailedEvent.Raise(
                adUnitId, MaxErrorInfo{MaxSdk::kNotReady, "Ad not ready"}, info);
        });
        return;
    }
    SetReady(adUnitId, false);
    DeliverAfter(0, [&format, adUnitId, info] {
        format.callbacks.OnAdDisplayedEvent.Raise(adUnitId, info);
        format.callbacks.OnAdRevenuePaidEvent.Raise(adUnitId, info);
    });
    const MaxReward reward{Text("rewardLabel", "coins"),
                           static_cast<int>(Scenario::Number(kSection, "rewardAmount", 1))};
    DeliverAfter(Scenario::Number(kSection, "showSeconds", 0), [&format, adUnitId, info, reward] {
        if (format.rewarded && Scenario::Flag(kSection, "rewardGranted", true))
            format.callbacks.OnAdReceivedRewardEvent.Raise(adUnitId, reward, info);
        format.callbacks.OnAdHiddenEvent.Raise(adUnitId, info);
    });
}

void SetExtra(const Format& format, const std::string& adUnitId, const std::string& key,
              const std::string& value) {
    Record(std::string(format.extraCall) + "(" + adUnitId + ", " + key + ")");
    std::lock_guard lock(Current().mutex);
    Current().extras[adUnitId][key] = value;
}

} // namespace max_sdk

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
    max_sdk::SetExtra(max_sdk::Interstitial(), adUnitId, key, value);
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
    max_sdk::SetExtra(max_sdk::Rewarded(), adUnitId, key, value);
}

MaxFullScreenCallbacks& MaxSdk::InterstitialCallbacks() {
    return max_sdk::Interstitial().callbacks;
}

MaxFullScreenCallbacks& MaxSdk::RewardedCallbacks() {
    return max_sdk::Rewarded().callbacks;
}

void MaxSdk::ShowMediationDebugger() {
    max_sdk::Record("ShowMediationDebugger");
}

std::vector<std::string> MaxSdk::Calls() {
    std::lock_guard lock(max_sdk::Current().mutex);
    return max_sdk::Current().calls;
}

std::map<std::string, std::string> MaxSdk::LocalExtraParameters(const std::string& adUnitId) {
    std::lock_guard lock(max_sdk::Current().mutex);
    return max_sdk::Current().extras[adUnitId];
}

void MaxSdk::Expire(const std::string& adUnitId) {
    max_sdk::SetReady(adUnitId, false);
}

void MaxSdk::Reset() {
    {
        std::lock_guard lock(max_sdk::Current().mutex);
        max_sdk::Current().calls.clear();
        max_sdk::Current().ready.clear();
        max_sdk::Current().extras.clear();
    }
    max_sdk::Interstitial().callbacks.Clear();
    max_sdk::Rewarded().callbacks.Clear();
}

} // namespace sdk
