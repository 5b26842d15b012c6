#pragma once

#include "sdk/applovin/MaxFullScreenCallbacks.h"

#include <map>
#include <string>
#include <vector>

namespace sdk {

/// The AppLovin MAX SDK's full-screen formats (interstitial and rewarded), simulated. Calls come
/// from the main thread; every callback is raised on a thread of the SDK's own, a frame or more
/// after the call (the caller sees its effects once the frame ran).
///
/// Scenario section "applovin": `initialized` (whether the SDK counts as started, default true),
/// `loadSeconds` (default 1), `noFillUnits` (ids whose loads fail with code 204), `revenue`
/// (dollars per impression, default 0.001), `networkName` (default "AppLovin"), `countryCode`
/// (default "US"), `showFails` (default false: a show of a ready ad displays), `showSeconds`
/// (how long an ad stays on screen, default 0), `rewardGranted` (whether a rewarded ad rewards
/// before it hides, default true), `rewardAmount` (default 1), `rewardLabel` (default "coins").
class MaxSdk {
public:
    /// The error code of a load that found no ad.
    static constexpr int kNoFill = 204;
    /// The error code of a show without a ready ad.
    static constexpr int kNotReady = -24;

    static bool IsInitialized();
    /// Opens the mediation debugger; recorded as the call "ShowMediationDebugger".
    static void ShowMediationDebugger();
    static std::string CountryCode();

    static bool IsInterstitialReady(const std::string& adUnitId);
    static void LoadInterstitial(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                 const std::string& customData);
    static void SetInterstitialLocalExtraParameter(const std::string& adUnitId,
                                                   const std::string& key,
                                                   const std::string& value);

    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void LoadRewardedAd(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                               const std::string& customData);
    static void SetRewardedAdLocalExtraParameter(const std::string& adUnitId,
                                                 const std::string& key, const std::string& value);

    static MaxFullScreenCallbacks& InterstitialCallbacks();
    static MaxFullScreenCallbacks& RewardedCallbacks();

    /// Every call, in order, as "Name(argument, ...)".
    static std::vector<std::string> Calls();
    /// The local extra parameters set for one unit, by key.
    static std::map<std::string, std::string> LocalExtraParameters(const std::string& adUnitId);
    /// Makes a ready ad expire, as the SDK does without telling anyone.
    static void Expire(const std::string& adUnitId);

    static void Reset();
};

} // namespace sdk
