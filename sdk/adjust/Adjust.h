#pragma once

#include "sdk/adjust/AdjustAdRevenue.h"
#include "sdk/adjust/AdjustAttribution.h"
#include "sdk/adjust/AdjustConfig.h"
#include "sdk/adjust/AdjustEvent.h"
#include "sdk/adjust/AdjustThirdPartySharing.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

/// An Adjust-style attribution SDK. It records every call in order and answers from the
/// scenario section "adjust":
/// - `attribution` (object, fields as `AdjustAttribution`): reported `attributionSeconds`
///   (default 1) after `InitSdk`, on another thread when `attributionOnOtherThread` is set;
///   without it no attribution ever arrives and `GetAttribution` never answers.
/// - `deferredDeeplink` (text): reported `deferredDeeplinkSeconds` (default 1) after `InitSdk`.
/// - `eventsFail` (default false): each tracked event is reported, in the next frame, as
///   tracked or as failed (with `willRetry`).
class Adjust {
public:
    static void InitSdk(AdjustConfig config);
    static void TrackEvent(const AdjustEvent& event);
    static void TrackAdRevenue(const AdjustAdRevenue& adRevenue);
    static void TrackMeasurementConsent(bool enabled);
    static void TrackThirdPartySharing(const AdjustThirdPartySharing& sharing);
    static void SwitchToOfflineMode();
    static void SwitchBackToOnlineMode();
    /// The Android activity's pause and resume.
    static void OnPause();
    static void OnResume();
    static void SetPushToken(const std::string& token);
    static void ProcessDeeplink(const std::string& link);
    /// Answers with the current attribution once there is one.
    static void GetAttribution(std::function<void(const AdjustAttribution&)> callback);

    /// What the SDK was asked, in order ("initSdk <token>", "trackEvent <token>",
    /// "trackAdRevenue <source>", "trackMeasurementConsent True", "trackThirdPartySharing",
    /// "offline", "online", "pause", "resume", "setPushToken <token>",
    /// "processDeeplink <link>", "getAttribution").
    static const std::vector<std::string>& Calls();
    /// The configuration of the last `InitSdk`, or none.
    static const std::optional<AdjustConfig>& Config();
    static const std::vector<AdjustEvent>& Events();
    static const std::vector<AdjustAdRevenue>& AdRevenues();
    static const std::vector<bool>& MeasurementConsents();
    static const std::vector<AdjustThirdPartySharing>& ThirdPartySharings();
    /// Reports an attribution as the servers would: stored for `GetAttribution` and handed to
    /// the attribution callback, on a thread of its own when `onOtherThread` is set.
    static void DeliverAttribution(const AdjustAttribution& attribution, bool onOtherThread);
    static void Reset();
};

} // namespace sdk
