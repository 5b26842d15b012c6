#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sdk {

/// The social SDK's start-up surface: its initialisation state, initialisation with a completion
/// callback, app activation and the advertiser-tracking switch. The simulation completes an
/// initialisation on the spot, successfully unless told to fail; it records every call.
class FacebookSdk {
public:
    FacebookSdk() = delete;

    /// The application id the SDK is set up with: the scenario's "facebook" "appId", blank by
    /// default.
    static std::string AppId();
    static bool IsInitialized();
    /// Runs `onInitComplete` once the SDK has tried to start.
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static void SetAdvertiserTrackingEnabled(bool enabled);

    /// The last value given to the tracking switch; false before any.
    static bool AdvertiserTrackingEnabled();
    /// "Init", "ActivateApp", "SetAdvertiserTrackingEnabled(true)"..., in order.
    static const std::vector<std::string>& Calls();
    /// False: the next initialisations leave the SDK uninitialised.
    static void SimulateInitSucceeds(bool succeeds);
    static void Reset();
};

} // namespace sdk
