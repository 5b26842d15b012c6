#pragma once

#include "sdk/adjust/AdjustAttribution.h"
#include "sdk/adjust/AdjustTrackingResults.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace sdk {

enum class AdjustLogLevel : std::int32_t {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7
};
enum class AdjustEnvironment : std::int32_t { Sandbox = 0, Production = 1 };

/// How Adjust starts, and the callbacks it reports through. Adjust may call back on any thread.
struct AdjustConfig {
    std::string appToken;
    AdjustEnvironment environment = AdjustEnvironment::Production;
    bool allowSuppressLogLevel = false;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::optional<std::string> defaultTracker;
    bool needsCost = false;
    bool preinstallTracking = false;
    std::optional<std::string> preinstallFilePath;
    bool adServicesInfoReading = true;
    bool idfaInfoReading = true;
    bool coppaCompliant = false;
    bool playStoreKidsApp = false;
    bool linkMe = false;
    bool skAdNetworkHandling = true;
    std::optional<std::string> fbAppId;

    std::function<void(const AdjustEventSuccess&)> eventSuccess;
    std::function<void(const AdjustEventFailure&)> eventFailure;
    std::function<void(const AdjustSessionSuccess&)> sessionSuccess;
    std::function<void(const AdjustSessionFailure&)> sessionFailure;
    std::function<void(const std::string&)> deferredDeeplink;
    std::function<void(const AdjustAttribution&)> attributionChanged;
};

} // namespace sdk
