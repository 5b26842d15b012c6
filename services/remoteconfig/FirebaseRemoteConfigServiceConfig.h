#pragma once

#include "engine/assets/FieldCodec.h"

#include <cstdint>

namespace services {

/// The Firebase provider's settings, read from "Config/FirebaseRemoteConfigServiceConfig". Times
/// in milliseconds.
struct FirebaseRemoteConfigServiceConfig {
    /// Apply `fetchTimeout` and `minimumFetchInterval` before anything else.
    bool CustomConfigSettings = true;
    /// How long the SDK waits for the servers.
    std::uint64_t fetchTimeout = 5000;
    /// The SDK's least interval between two fetches (so in practice every start fetches).
    std::uint64_t minimumFetchInterval = 42;
    /// Pass `fetchCacheDuration` to the fetch as its cache expiration.
    bool CustomFetchCacheDuration = true;
    /// Fetched data newer than this is not fetched again; 0 always fetches.
    std::uint64_t fetchCacheDuration = 5000;
    /// Time out on the provider's own context rather than the shared "InitializationContext".
    bool CustomInitializationTimeoutContext = false;
    /// Start the time-out at the start even when the Firebase bridge is ready already.
    bool StartTimeoutBeforeFirebaseSdkReady = false;
    /// Keep the time-out running through settings, defaults and fetch; stop it after the fetch.
    bool StopTimeoutAfterFetchingComplete = false;

    static void DescribeFields(engine::FieldList<FirebaseRemoteConfigServiceConfig>& list) {
        using Config = FirebaseRemoteConfigServiceConfig;
        list.Add("CustomConfigSettings", &Config::CustomConfigSettings)
            .Add("fetchTimeout", &Config::fetchTimeout)
            .Add("minimumFetchInterval", &Config::minimumFetchInterval)
            .Add("CustomFetchCacheDuration", &Config::CustomFetchCacheDuration)
            .Add("fetchCacheDuration", &Config::fetchCacheDuration)
            .Add("CustomInitializationTimeoutContext", &Config::CustomInitializationTimeoutContext)
            .Add("StartTimeoutBeforeFirebaseSdkReady", &Config::StartTimeoutBeforeFirebaseSdkReady)
            .Add("StopTimeoutAfterFetchingComplete", &Config::StopTimeoutAfterFetchingComplete);
    }
};

} // namespace services
