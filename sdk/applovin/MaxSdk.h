#pragma once

#include "engine/math/Color.h"
#include "sdk/applovin/MaxBannerPosition.h"
#include "sdk/applovin/MaxFullScreenCallbacks.h"
#include "sdk/applovin/MaxSdkConfiguration.h"
#include "sdk/applovin/MaxViewCallbacks.h"

#include <map>
#include <string>
#include <vector>

namespace sdk {

/// The AppLovin MAX SDK, simulated: its start, consent, debuggers, full-screen formats
/// (interstitial, rewarded, app open) and view formats (banner, MREC). Calls come from the main
/// thread; every callback is raised on a thread of the SDK's own, a frame or more after the call
/// (the caller sees its effects once the frame ran).
///
/// A view (banner or MREC) loads once it is created and counts an impression, with its revenue
/// callback, each time it is shown while loaded.
///
/// Scenario section "applovin": `initialized` (whether the SDK counts as started, also the
/// success of its start report, default true), `initSeconds` (default 0.5),
/// `consentDialogState` ("Unknown", "Applies" or "DoesNotApply", default "Unknown"),
/// `screenDensity` (default 2.625),
/// `loadSeconds` (default 1), `noFillUnits` (ids whose loads fail with code 204), `revenue`
/// (dollars per impression, default 0.001), `networkName` (default "AppLovin"), `countryCode`
/// (default "US"), `showFails` (default false: a show of a ready ad displays), `showSeconds`
/// (how long an ad stays on screen, default 0), `rewardGranted` (whether a rewarded ad rewards
/// before it hides, default true), `rewardAmount` (default 1), `rewardLabel` (default "coins").
class MaxSdk {
public:
    /// A banner's frame on the screen, in density-independent pixels.
    struct Rect {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
    };
    /// The error code of a load that found no ad.
    static constexpr int kNoFill = 204;
    /// The error code of a show without a ready ad.
    static constexpr int kNotReady = -24;

    static constexpr const char* kVersion = "12.6.1";

    static std::string Version() { return kVersion; }
    static MaxSdkEvent<MaxSdkConfiguration>& OnSdkInitializedEvent();
    static void SetVerboseLogging(bool enabled);
    static void SetSdkKey(const std::string& sdkKey);
    static void SetUserId(const std::string& userId);
    /// Starts the SDK: `OnSdkInitializedEvent` follows on the SDK's thread.
    static void InitializeSdk();
    static MaxSdkConfiguration GetSdkConfiguration();
    static void SetMuted(bool muted);
    static void SetCreativeDebuggerEnabled(bool enabled);
    static void ShowMediationDebugger();
    static void SetHasUserConsent(bool hasUserConsent);

    static bool IsInitialized();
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

    static bool IsAppOpenAdReady(const std::string& adUnitId);
    static void LoadAppOpenAd(const std::string& adUnitId);
    static void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                              const std::string& customData);

    static MaxFullScreenCallbacks& InterstitialCallbacks();
    static MaxFullScreenCallbacks& RewardedCallbacks();
    static MaxFullScreenCallbacks& AppOpenCallbacks();

    static void CreateMRec(const std::string& adUnitId, MaxBannerPosition position);
    static void SetMRecCustomData(const std::string& adUnitId, const std::string& customData);
    static void SetMRecPlacement(const std::string& adUnitId, const std::string& placement);
    static void ShowMRec(const std::string& adUnitId);
    static void HideMRec(const std::string& adUnitId);
    static void DestroyMRec(const std::string& adUnitId);
    static MaxViewCallbacks& MRecCallbacks();

    static void CreateBanner(const std::string& adUnitId, MaxBannerPosition position);
    /// At `x`, `y` in density-independent pixels.
    static void CreateBanner(const std::string& adUnitId, float x, float y);
    static void SetBannerWidth(const std::string& adUnitId, float width);
    static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                        const std::string& value);
    static void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value);
    static void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color);
    static void SetBannerCustomData(const std::string& adUnitId, const std::string& customData);
    static void SetBannerPlacement(const std::string& adUnitId, const std::string& placement);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);
    static Rect GetBannerLayout(const std::string& adUnitId);
    static MaxViewCallbacks& BannerCallbacks();
    /// Pixels per density-independent pixel.
    static float GetScreenDensity();
    /// The height in density-independent pixels of an adaptive banner `width` wide.
    static float GetAdaptiveBannerHeight(float width);

    /// Every call, in order, as "Name(argument, ...)".
    static std::vector<std::string> Calls();
    /// The local extra parameters set for one unit, by key.
    static std::map<std::string, std::string> LocalExtraParameters(const std::string& adUnitId);
    /// Makes a ready ad expire, as the SDK does without telling anyone.
    static void Expire(const std::string& adUnitId);

    static void Reset();
};

} // namespace sdk
